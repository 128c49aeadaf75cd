/*
 * Keeps each HTTP request as a transfer in a map, under an id of its own, from `send` until it is
 * answered or cancelled. `send` enters the transfer first and then checks the request, so a
 * refused one ends by the same path as one that libcurl ran. Results come back from the multi
 * through `ended` to the transfer, which leaves the map before its reply handler runs.
 */
#include "desktop/http/CurlHttpClient.h"

#include "desktop/http/CurlTransfer.h"
#include "desktop/ports/QtUrl.h"
#include "runtime/net/Url.h"

namespace desktop {
namespace {

/// Why the request cannot be sent; empty when it can.
std::string objectionTo(const rt::HttpRequest& request)
{
    if (!rt::isWebAddress(request.url) || toQUrl(request.url).host().isEmpty())
        return "not a web address";
    // A line break would end the field early and let the rest pass as another header line.
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            return "a header holds a line break";
    return {};
}

// The transfer stored itself as the handle's private pointer before adding it, which leads back to
// it here.
void ended(CURL* transfer, CURLcode result)
{
    void* owner = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_PRIVATE, &owner);
    static_cast<CurlTransfer*>(owner)->done(result);
}

} // namespace

CurlHttpClient::CurlHttpClient(std::string certificates)
    : multi_(std::make_unique<CurlMulti>(ended)), room_(std::make_unique<HeldRoom>()),
      turns_(std::make_unique<ConnectionTurns>()),
      shared_(std::make_unique<CurlShared>(*multi_, *room_, *turns_, std::move(certificates))),
      transfers_(std::make_shared<Transfers>())
{
}

// Defined here because the header only declares the types that the members own. Members go in
// reverse order, so the transfers end while the multi, the room and the turns still stand.
CurlHttpClient::~CurlHttpClient() = default;

rt::Subscription CurlHttpClient::send(const rt::HttpRequest& request, rt::ReplyHandler onReply,
                                      rt::ProgressHandler onProgress)
{
    const std::uint64_t id = ++lastId_;
    // Serves the transfer's own end and the subscription alike: ids are not reused, so whichever
    // comes second finds nothing to extract.
    const auto drop = [id, all = std::weak_ptr(transfers_)] {
        // Taken out first: what its handlers hold may cancel other requests as it goes.
        if (const auto transfers = all.lock())
            transfers->extract(id);
    };
    // Built in place, since libcurl and the timers hold the transfer's address, which a map keeps
    // stable as others come and go.
    CurlTransfer& transfer =
        transfers_->try_emplace(id, request, *shared_, std::move(onReply), std::move(onProgress), drop).first->second;
    if (const std::string objection = objectionTo(request); objection.empty())
        transfer.start();
    else
        transfer.failSoon(objection);
    return rt::Subscription(drop);
}

} // namespace desktop
