#pragma once

#include "runtime/net/Http.h"

#include <map>

namespace desktop {

class CurlMulti;
class CurlTransfer;
class HeldRoom;
class ConnectionTurns;
struct CurlShared;

/// HTTP and HTTPS on libcurl, driven from Qt's event loop. libcurl reads the replies, with the system's certificates
/// and the proxy that the environment names; this client keeps each reply within its budgets and its clocks. A handler
/// may cancel any request, or destroy the client.
class CurlHttpClient final : public rt::HttpClient
{
public:
    /// `certificates` names a file of the certificate authorities to trust in place of the system's, as a test's own.
    explicit CurlHttpClient(std::string certificates = {});
    ~CurlHttpClient() override;

    rt::Subscription send(const rt::HttpRequest& request, rt::ReplyHandler onReply,
                          rt::ProgressHandler onProgress = {}) override;

    /// Those that have neither been answered nor cancelled.
    int pendingRequests() const { return static_cast<int>(transfers_->size()); }

private:
    using Transfers = std::map<std::uint64_t, CurlTransfer>;

    /// All outlive the transfers, which give back their part as they end.
    std::unique_ptr<CurlMulti> multi_;
    std::unique_ptr<HeldRoom> room_;
    std::unique_ptr<ConnectionTurns> turns_;
    std::unique_ptr<CurlShared> shared_;
    /// Shared, so that a subscription can tell when the client has gone.
    std::shared_ptr<Transfers> transfers_;
    std::uint64_t lastId_ = 0;
};

} // namespace desktop
