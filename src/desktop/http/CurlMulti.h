#pragma once

#include <curl/curl.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace desktop {

/// libcurl's multi interface, driven from Qt's event loop: libcurl names the sockets that it waits on and when it
/// next wants to be woken, and this watches them with socket notifiers and a timer, so that all transfers run on the
/// main thread without one of their own. libcurl calls its transfers' callbacks from inside this class: what they start
/// must not call back into libcurl, and is best left for the event loop.
class CurlMulti final : public QObject
{
public:
    /// Called for each transfer that has ended, with libcurl's result, from the event loop. It may remove transfers
    /// and add others.
    using OnDone = std::function<void(CURL*, CURLcode)>;

    explicit CurlMulti(OnDone onDone);
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;
    /// Every transfer must have been removed.
    ~CurlMulti() override;

    /// A transfer to be set up and added; null when libcurl cannot make one.
    CURL* newTransfer();
    void add(CURL* transfer);
    /// Ends a transfer at once, wherever it is, and closes its connection if it was in use.
    void remove(CURL* transfer);

private:
    /// A socket's notifiers, deleted once the event loop comes round, since one may be in the middle of its signal.
    struct Later
    {
        void operator()(QSocketNotifier* notifier) const;
    };
    struct Watch
    {
        std::unique_ptr<QSocketNotifier, Later> read;
        std::unique_ptr<QSocketNotifier, Later> write;
    };

    void open();
    static int onSocket(CURL* transfer, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long milliseconds, void* self);

    void watch(curl_socket_t socket, int what);
    void notify(std::unique_ptr<QSocketNotifier, Later>& notifier, curl_socket_t socket, QSocketNotifier::Type type,
                bool wanted);
    /// Lets libcurl do what a socket or the timer calls for, and reports what has ended.
    void act(curl_socket_t socket, int events);

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    OnDone onDone_;
    QTimer timer_;
    std::map<curl_socket_t, Watch> watches_;
};

} // namespace desktop
