#pragma once

#include "desktop/http/CurlMulti.h"
#include "desktop/http/HeadLines.h"
#include "desktop/http/HttpTurns.h"
#include "runtime/net/Http.h"
#include "runtime/time/Clock.h"

#include <QUrl>

#include <optional>

namespace desktop {

/// What all transfers of one client share.
struct CurlShared
{
    CurlMulti& multi;
    HeldRoom& room;
    ConnectionTurns& turns;
    /// A file of the certificate authorities to trust in place of the system's; empty for the system's.
    std::string certificates;
};

/// One request on its way, on libcurl, and the limits of its reply. libcurl's callbacks only count, keep and take
/// note; what follows from them (progress, the clocks, the end) runs from the event loop, never inside libcurl, so
/// that handlers are free to cancel any request or destroy the client. A reply that waits for room in memory is paused,
/// and its connection then stops reading from the network.
class CurlTransfer final : public QObject
{
public:
    /// `onEnded` destroys the transfer.
    CurlTransfer(const rt::HttpRequest& request, const CurlShared& shared, rt::ReplyHandler onReply,
                 rt::ProgressHandler onProgress, std::function<void()> onEnded);
    ~CurlTransfer() override;

    /// Waits for a turn to its server, and then sends.
    void start();
    void failSoon(const std::string& reason) { endSoon({.error = reason}); }
    /// libcurl has ended it, with that result.
    void done(CURLcode result);

private:
    struct Cleanup
    {
        void operator()(CURL* transfer) const { curl_easy_cleanup(transfer); }
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    static std::size_t onHeader(char* bytes, std::size_t, std::size_t size, void* self);
    static std::size_t onBody(char* bytes, std::size_t, std::size_t size, void* self);
    static int onTraffic(CURL*, curl_infotype type, char*, std::size_t size, void* self);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    void visit();
    void send();
    std::size_t header(std::string_view line);
    bool endOfHead();
    std::size_t body(std::string_view bytes);
    std::uint64_t roomFor(std::uint64_t bytes) const;
    /// Whether a chunked body has come with more framing than its budget.
    bool overFramed() const;
    /// Fails from inside libcurl: keeps the reason, and tells libcurl to end.
    std::size_t abort(std::string reason);
    void keepOnDisk();

    /// What the callbacks have noted, dealt with from the event loop, once a turn.
    void noteSoon();
    void note();
    void watchHeaders();
    void watchSpeed();
    void resume();

    void follow();
    void endSoon(rt::Reply result);
    void release();

    rt::HttpRequest request_;
    const std::uint64_t largest_;
    const CurlShared& shared_;
    rt::ReplyHandler onReply_;
    rt::ProgressHandler onProgress_;
    std::function<void()> onEnded_;

    std::unique_ptr<CURL, Cleanup> curl_;
    std::unique_ptr<curl_slist, Cleanup> fields_;
    std::string errorText_ = std::string(CURL_ERROR_SIZE, '\0');
    /// The first reason for failing that a callback found.
    std::string reason_;

    /// The request's own address, or a redirect's.
    QUrl url_;
    std::uint64_t redirects_ = 0;
    /// Of the reply that is being read, which a redirect begins anew.
    HeadLines head_;
    long status_ = 0;
    bool redirected_ = false;
    bool headersCame_ = false;
    bool chunked_ = false;

    /// What it has of the room, which it asks for before the bytes that need it.
    std::uint64_t held_ = 0;
    bool paused_ = false;
    std::uint64_t received_ = 0;
    /// Of a chunked body, as it came: its framing too.
    std::uint64_t framed_ = 0;
    /// As the reply's head announces it; negative when it does not.
    curl_off_t total_ = -1;
    std::string kept_;
    /// What goes to the disk next, in pieces of some size rather than as libcurl hands it over.
    std::string unwritten_;

    bool noteDue_ = false;
    /// The request has gone out, and its headers' clock starts at the next note.
    bool clockDue_ = false;
    bool ending_ = false;
    /// The headers' deadline, and then the body's: each is the server's, while a reply waits for room it has none.
    rt::Subscription clock_;
    bool watchingSpeed_ = false;
    /// What had been received when the body's present span began.
    std::uint64_t spanFrom_ = 0;
};

} // namespace desktop
