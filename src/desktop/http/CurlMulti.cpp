#include "desktop/http/CurlMulti.h"

#include "runtime/base/Budgets.h"

#include <vector>

namespace desktop {
namespace {

CURLM* newMulti()
{
    // Once a process, before any other call; libcurl then keeps its state for good.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started == CURLE_OK ? curl_multi_init() : nullptr;
}

} // namespace

void CurlMulti::Later::operator()(QSocketNotifier* notifier) const
{
    notifier->setEnabled(false);
    notifier->deleteLater();
}

CurlMulti::CurlMulti(OnDone onDone) : multi_(nullptr, curl_multi_cleanup), onDone_(std::move(onDone))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlMulti::~CurlMulti() = default;

CURL* CurlMulti::newTransfer()
{
    if (!multi_)
        open();
    return multi_ ? curl_easy_init() : nullptr;
}

void CurlMulti::add(CURL* transfer)
{
    curl_multi_add_handle(multi_.get(), transfer);
}

/// On the first request, since libcurl and its TLS library take some megabytes once started, which a build that never
/// goes online does without.
void CurlMulti::open()
{
    multi_.reset(newMulti());
    CURLM* multi = multi_.get();
    if (!multi)
        return;
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, onSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, onTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    // The client's turns keep within these already; libcurl bounds its pool by them too, and keeps an idle connection
    // for the next request to its server until another needs its place.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(rt::budget::SERVER_CONNECTIONS));
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(rt::budget::ALL_CONNECTIONS));
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(rt::budget::ALL_CONNECTIONS));
}

void CurlMulti::remove(CURL* transfer)
{
    curl_multi_remove_handle(multi_.get(), transfer);
}

int CurlMulti::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    static_cast<CurlMulti*>(self)->watch(socket, what);
    return 0;
}

int CurlMulti::onTimer(CURLM*, long milliseconds, void* self)
{
    QTimer& timer = static_cast<CurlMulti*>(self)->timer_;
    if (milliseconds < 0)
        timer.stop();
    else
        timer.start(static_cast<int>(milliseconds));
    return 0;
}

void CurlMulti::watch(curl_socket_t socket, int what)
{
    if (what == CURL_POLL_REMOVE) {
        watches_.erase(socket);
        return;
    }
    Watch& watch = watches_[socket];
    notify(watch.read, socket, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    notify(watch.write, socket, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

void CurlMulti::notify(std::unique_ptr<QSocketNotifier, Later>& notifier, curl_socket_t socket,
                       QSocketNotifier::Type type, bool wanted)
{
    if (!wanted) {
        if (notifier)
            notifier->setEnabled(false);
        return;
    }
    if (!notifier) {
        notifier.reset(new QSocketNotifier(socket, type));
        const int events = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket, events] { act(socket, events); });
    }
    notifier->setEnabled(true);
}

void CurlMulti::act(curl_socket_t socket, int events)
{
    int running = 0;
    curl_multi_socket_action(multi_.get(), socket, events, &running);
    // Gathered first: each report may remove its transfer, which ends the message that names it.
    std::vector<std::pair<CURL*, CURLcode>> ended;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left))
        if (message->msg == CURLMSG_DONE)
            ended.emplace_back(message->easy_handle, message->data.result);
    for (const auto& [transfer, result] : ended)
        onDone_(transfer, result);
}

} // namespace desktop
