#include "desktop/http/CurlTransfer.h"

#include "desktop/ports/QtUrl.h"
#include "runtime/base/Text.h"
#include "runtime/net/Url.h"
#include "runtime/time/Scheduler.h"

namespace desktop {
namespace {

using Seconds = std::chrono::seconds;

/// libcurl reads this much of a connection at a time, and a download keeps as much before it writes to the disk:
/// together, what one reply may buffer. A body in small chunks so costs a write to the disk for each piece, not each
/// chunk.
constexpr std::uint64_t PIECE_BYTES = rt::budget::REPLY_BUFFER_BYTES / 2;
static_assert(CURL_MAX_HTTP_HEADER <= rt::budget::HEADER_LINE_BYTES, "libcurl gathers longer header lines");

/// What a reply held in memory that announces no length takes of the room at first: enough for most such replies, and
/// little enough that one for each connection leaves room beside them for a whole reply of the largest kind.
constexpr std::uint64_t FIRST_PART_BYTES = 32 << 10;
static_assert(rt::budget::REPLY_BYTES + rt::budget::ALL_CONNECTIONS * FIRST_PART_BYTES <=
                  rt::budget::HELD_REPLIES_BYTES,
              "the held replies' room cannot let a reply without a length grow to its budget");

const std::string FRAMING_EXCEEDED = "the reply's chunks take more than a byte of framing for every " +
                                     std::to_string(rt::budget::BODY_BYTES_A_FRAMING_BYTE) + " bytes that they bring";

/// Those that a server's "Location" may ask for.
constexpr long REDIRECTS[] = {301, 302, 303, 307, 308};

bool isSecure(const QUrl& url)
{
    return url.scheme().compare("https", Qt::CaseInsensitive) == 0;
}

/// "scheme://host:port", for counting the requests on their way to one server.
std::string serverOf(const QUrl& url)
{
    return url.scheme().toLower().toStdString() + "://" + url.host(QUrl::FullyEncoded).toStdString() + ":" +
           std::to_string(url.port(isSecure(url) ? 443 : 80));
}

/// The request's fields, which replace those of the same name that the client would send.
curl_slist* fieldsOf(const rt::Fields& given)
{
    rt::Fields fields{{"Accept-Encoding", "identity"}};
    for (const auto& [name, value] : given) {
        const std::string wanted = rt::toLower(name);
        std::erase_if(fields, [&wanted](const auto& field) { return rt::toLower(field.first) == wanted; });
        fields.emplace_back(name, value);
    }
    // Without it libcurl would wait for the server's consent before it sends a large form.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : fields)
        // libcurl sends an empty field only in this form.
        list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    return list;
}

} // namespace

CurlTransfer::CurlTransfer(const rt::HttpRequest& request, const CurlShared& shared, rt::ReplyHandler onReply,
                           rt::ProgressHandler onProgress, std::function<void()> onEnded)
    : request_(request),
      largest_(request.saveTo ? request.largestReply : std::min(request.largestReply, rt::budget::HELD_REPLIES_BYTES)),
      shared_(shared), onReply_(std::move(onReply)), onProgress_(std::move(onProgress)), onEnded_(std::move(onEnded))
{
}

CurlTransfer::~CurlTransfer()
{
    shared_.room.leave(this, held_);
    release();
}

void CurlTransfer::start()
{
    url_ = toQUrl(request_.url);
    visit();
}

/// Asks for a turn to the server of `url_`, which is the request's own or a redirect's.
void CurlTransfer::visit()
{
    if (shared_.turns.take(this, serverOf(url_), [this] { send(); }))
        send();
}

/// Its turn has come.
void CurlTransfer::send()
{
    curl_.reset(shared_.multi.newTransfer());
    fields_.reset(fieldsOf(request_.headers));
    CURL* curl = curl_.get();
    if (!curl || !fields_)
        return failSoon("libcurl cannot make a request");
    const QByteArray url = url_.toEncoded(QUrl::RemoveFragment);
    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A name lookup runs on a thread of libcurl's, which removing the transfer would otherwise wait for, as long as the
    // name server takes: the thread is left to end by itself.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText_.data());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, fields_.get());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // HTTP/1.1 alone, whose framing the client bounds: in HTTP/2 a body may come in frames of a byte, each with its
    // cost, which no report of libcurl's shows.
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // The body as it was sent, so that the budgets count what arrives; identity is asked for anyway.
    curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    // A reply that announces a longer body fails before it is read; one that announces none is counted as it comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largest_));
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(PIECE_BYTES));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // What libcurl reads of a body, as it came, is told only to the callback of its "verbose" report.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onTraffic);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    if (!shared_.certificates.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, shared_.certificates.c_str());
    if (request_.method == rt::HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request_.body.data());
    }
    shared_.multi.add(curl);
    clockDue_ = true;
    noteSoon();
}

std::size_t CurlTransfer::onHeader(char* bytes, std::size_t, std::size_t size, void* self)
{
    return static_cast<CurlTransfer*>(self)->header({bytes, size});
}

std::size_t CurlTransfer::onBody(char* bytes, std::size_t, std::size_t size, void* self)
{
    return static_cast<CurlTransfer*>(self)->body({bytes, size});
}

/// Counts a chunked body's bytes as they came. libcurl tells them before it hands over what they bring.
int CurlTransfer::onTraffic(CURL*, curl_infotype type, char*, std::size_t size, void* self)
{
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (type == CURLINFO_DATA_IN && transfer->chunked_)
        transfer->framed_ += size;
    return 0;
}

/// libcurl asks after each round of reads, also of reads that brought framing alone, so that at most a round's worth,
/// a few MiB, is read past the budget.
int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (!transfer->overFramed())
        return 0;
    transfer->abort(FRAMING_EXCEEDED);
    // Anything but 0 makes libcurl end the transfer.
    return 1;
}

/// libcurl reads the status line and the framing itself; this counts, and looks at what decides where the reply goes.
std::size_t CurlTransfer::header(std::string_view line)
{
    try {
        // A head begins, perhaps after an interim one.
        if (!headersCame_ && line.starts_with("HTTP/"))
            head_.restart(status_ > 0 && status_ < 200);
        if (head_.take(line) && !headersCame_)
            return endOfHead() ? line.size() : 0;
        return line.size();
    } catch (const std::runtime_error& error) {
        return abort(error.what());
    }
}

/// True when the transfer goes on. A redirect ends it, to be followed as a request of its own, which waits for its
/// turn to its own server: its body is not read.
bool CurlTransfer::endOfHead()
{
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status_);
    if (status_ < 200)
        return true;
    if (head_.location() && std::ranges::find(REDIRECTS, status_) != std::end(REDIRECTS)) {
        redirected_ = true;
        return false;
    }
    headersCame_ = true;
    chunked_ = head_.chunked();
    // What follows is a chunked body's trailer, if any, counted as a head of its own.
    head_.restart();
    curl_easy_getinfo(curl_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total_);
    noteSoon();
    return true;
}

std::size_t CurlTransfer::body(std::string_view bytes)
{
    if (received_ + bytes.size() > largest_)
        return abort(rt::budget::exceeded("the reply", "holds", largest_, "bytes"));
    if (!request_.saveTo && received_ + bytes.size() > held_) {
        // A reply to memory asks for its room before it takes the bytes that need it.
        const std::uint64_t more = roomFor(received_ + bytes.size()) - held_;
        if (!shared_.room.take(this, more, [this, more] {
                held_ += more;
                resume();
            })) {
            paused_ = true;
            noteSoon();
            return CURL_WRITEFUNC_PAUSE;
        }
        held_ += more;
    }
    received_ += bytes.size();
    if (!request_.saveTo) {
        kept_.append(bytes);
    } else {
        unwritten_.append(bytes);
        if (unwritten_.size() >= PIECE_BYTES)
            try {
                keepOnDisk();
            } catch (const std::runtime_error& error) {
                return abort(error.what());
            }
    }
    noteSoon();
    return bytes.size();
}

/// The part of the room that a reply held in memory needs for its first `bytes`: the length that it announces. One that
/// announces none takes `FIRST_PART_BYTES`, and the rest of its budget only once it brings more, so that replies
/// without a length, which are often small, need not wait for each other's whole budget. Those that wait to grow hold
/// no more than that each, so that one of them can always grow once those that are reading have ended; a budget larger
/// than the room leaves beside them is taken whole at once.
std::uint64_t CurlTransfer::roomFor(std::uint64_t bytes) const
{
    curl_off_t announced = -1;
    curl_easy_getinfo(curl_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced >= 0)
        return std::min<std::uint64_t>(announced, largest_);
    const bool growing = largest_ + rt::budget::ALL_CONNECTIONS * FIRST_PART_BYTES <= rt::budget::HELD_REPLIES_BYTES;
    return growing && bytes <= FIRST_PART_BYTES ? FIRST_PART_BYTES : largest_;
}

bool CurlTransfer::overFramed() const
{
    // A buffer's worth is free: what a reply paused for room has read but not handed over, and a small reply's framing.
    return framed_ > received_ + received_ / rt::budget::BODY_BYTES_A_FRAMING_BYTE + rt::budget::REPLY_BUFFER_BYTES;
}

std::size_t CurlTransfer::abort(std::string reason)
{
    if (reason_.empty())
        reason_ = std::move(reason);
    // Anything but the size that was given makes libcurl end the transfer.
    return 0;
}

void CurlTransfer::keepOnDisk()
{
    if (unwritten_.empty())
        return;
    request_.saveTo->append(unwritten_);
    unwritten_.clear();
}

void CurlTransfer::noteSoon()
{
    if (!std::exchange(noteDue_, true))
        QTimer::singleShot(0, this, [this] { note(); });
}

/// Also once the transfer is ending, so that its last progress is told before its end.
void CurlTransfer::note()
{
    noteDue_ = false;
    if (!headersCame_) {
        // The clock starts once the event loop, which does all of libcurl's work, first comes round, as the request
        // goes out: time that passes while the loop is held up elsewhere is not the server's.
        if (std::exchange(clockDue_, false) && !ending_)
            watchHeaders();
        return;
    }
    if (paused_) {
        clock_.cancel();
        watchingSpeed_ = false;
        return;
    }
    if (!ending_ && !watchingSpeed_)
        watchSpeed();
    onProgress_.callGuarded(static_cast<std::int64_t>(received_), total_);
}

void CurlTransfer::watchHeaders()
{
    clock_ = rt::scheduler().after(Seconds(rt::budget::HEADER_SECONDS), [this] {
        if (!headersCame_)
            failSoon(rt::budget::exceeded("the reply's headers", "took", rt::budget::HEADER_SECONDS, "seconds"));
    });
}

/// The body is watched in spans of `SILENCE_SECONDS`, from the end of its head or from the room letting it go on; each
/// span must bring `SLOWEST_BYTES`, so that a reply that trickles ends in a bound, as a silent one does. The clock
/// stops while the reply waits for room, which is no fault of its server's.
void CurlTransfer::watchSpeed()
{
    watchingSpeed_ = true;
    spanFrom_ = received_;
    clock_ = rt::scheduler().after(Seconds(rt::budget::SILENCE_SECONDS), [this] {
        watchingSpeed_ = false;
        if (paused_)
            return;
        if (received_ - spanFrom_ >= rt::budget::SLOWEST_BYTES)
            return watchSpeed();
        failSoon(rt::budget::exceeded("the reply", "took", rt::budget::SILENCE_SECONDS,
                                      "seconds to bring " + rt::budget::describe(rt::budget::SLOWEST_BYTES, "bytes")));
    });
}

/// The room has let the reply in. It goes on from the event loop, since the room is told inside another's end.
void CurlTransfer::resume()
{
    QTimer::singleShot(0, this, [this] {
        if (ending_ || !curl_)
            return;
        paused_ = false;
        // What libcurl kept of the reply is handed over now.
        if (const CURLcode result = curl_easy_pause(curl_.get(), CURLPAUSE_CONT); result != CURLE_OK)
            return failSoon(reason_.empty() ? curl_easy_strerror(result) : reason_);
        noteSoon();
    });
}

void CurlTransfer::done(CURLcode result)
{
    if (!reason_.empty())
        return failSoon(reason_);
    if (std::exchange(redirected_, false))
        return follow();
    if (result == CURLE_FILESIZE_EXCEEDED)
        return failSoon(rt::budget::exceeded("the reply", "holds", largest_, "bytes"));
    if (result != CURLE_OK)
        return failSoon(errorText_.front() ? errorText_.c_str() : curl_easy_strerror(result));
    // libcurl takes a connection that closes in the middle of the head for a reply without a body.
    if (!headersCame_)
        return failSoon("the connection closed before the reply's headers ended");
    if (request_.saveTo)
        try {
            keepOnDisk();
        } catch (const std::runtime_error& error) {
            return failSoon(error.what());
        }
    endSoon({.body = std::move(kept_), .error = status_ >= 400 ? "HTTP status " + std::to_string(status_) : ""});
}

/// Checks the redirect that the head ended with, and sends the request there.
void CurlTransfer::follow()
{
    const QUrl next = url_.resolved(toQUrl(*head_.location()));
    if (++redirects_ > rt::budget::REDIRECTS)
        return failSoon(rt::budget::exceeded("the request", "was redirected", rt::budget::REDIRECTS, "times"));
    if (!rt::isWebAddress(next.toString().toStdString()) || next.host().isEmpty())
        return failSoon("the reply redirects to what is no web address");
    if (isSecure(url_) && !isSecure(next))
        return failSoon("the reply redirects from HTTPS to HTTP");
    // As browsers do, a form that is answered with "see there" is not sent there again.
    if (status_ == 303 || (request_.method == rt::HttpRequest::Method::Post && status_ <= 302)) {
        request_.method = rt::HttpRequest::Method::Get;
        request_.body.clear();
    }
    release();
    url_ = next;
    status_ = 0;
    head_.restart();
    errorText_.front() = '\0';
    visit();
}

/// Ends the transfer with its first result, from the event loop; its connection closes now.
void CurlTransfer::endSoon(rt::Reply result)
{
    if (std::exchange(ending_, true))
        return;
    release();
    QTimer::singleShot(0, this, [this, result = std::move(result)] {
        const rt::ReplyHandler onReply = onReply_;
        std::exchange(onEnded_, nullptr)();
        onReply.callGuarded(result);
    });
}

/// Takes it out of libcurl, if it is there, which closes its connection unless the reply has ended, and gives back its
/// turn.
void CurlTransfer::release()
{
    clock_.cancel();
    if (curl_) {
        shared_.multi.remove(curl_.get());
        curl_.reset();
    }
    shared_.turns.leave(this);
}

} // namespace desktop
