#include "desktop/ports/QtHttpClient.h"

#include "desktop/ports/QtUrl.h"
#include "desktop/ports/ReplyBody.h"
#include "runtime/base/Text.h"
#include "runtime/net/Url.h"
#include "runtime/time/Scheduler.h"

#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace desktop {
namespace {

/// Those that a server's "Location" may ask for.
constexpr int REDIRECTS[] = {301, 302, 303, 307, 308};

/// Why the request cannot be sent; empty when it can.
std::string objectionTo(const rt::HttpRequest& request)
{
    if (!rt::isWebAddress(request.url) || toQUrl(request.url).host().isEmpty())
        return "not a web address";
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            return "a header holds a line break";
    return {};
}

bool isSecure(const QUrl& url)
{
    return url.scheme().compare("https", Qt::CaseInsensitive) == 0;
}

/// "host:port", with the scheme, for counting the connections to one server.
std::string serverOf(const QUrl& url)
{
    return url.scheme().toLower().toStdString() + "://" + url.host(QUrl::FullyEncoded).toStdString() + ":" +
           std::to_string(url.port(isSecure(url) ? 443 : 80));
}

/// Replaces a field of that name, in any case, or adds it.
void put(rt::Fields& fields, std::string name, std::string value)
{
    const std::string wanted = rt::toLower(name);
    std::erase_if(fields, [&wanted](const auto& field) { return rt::toLower(field.first) == wanted; });
    fields.emplace_back(std::move(name), std::move(value));
}

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

/// Shares `budget::HELD_REPLIES_BYTES` among the replies that are held in memory. Each takes its part before it is
/// read, so that all that have their part can end, and those that wait are let in by the order of their asking.
class QtHttpClient::Room
{
public:
    /// True when the bytes are taken now; otherwise the transfer's `onTaken` is called once they are, unless it goes
    /// first.
    bool take(Transfer& transfer, std::uint64_t bytes)
    {
        if (waiting_.empty() && fits(bytes)) {
            used_ += bytes;
            return true;
        }
        waiting_.emplace_back(&transfer, bytes);
        return false;
    }

    /// Gives back what the transfer had, or its place in the queue.
    void leave(Transfer& transfer, std::uint64_t bytes);

private:
    bool fits(std::uint64_t bytes) const { return used_ + bytes <= rt::budget::HELD_REPLIES_BYTES; }

    std::uint64_t used_ = 0;
    std::deque<std::pair<Transfer*, std::uint64_t>> waiting_;
};

/// Lets a transfer open its connection while fewer than `budget::SERVER_CONNECTIONS` are open to its server and
/// fewer than `budget::CONNECTIONS` in all, so that many requests at once neither flood a server nor hold a buffer
/// each. Those that wait are let in by the order of their asking, past those whose server is still busy.
class QtHttpClient::Connections
{
public:
    /// True when the transfer may connect now; otherwise its `onConnectable` is called once it may, unless it leaves
    /// first.
    bool take(Transfer& transfer, const std::string& server)
    {
        if (!fits(server)) {
            waiting_.emplace_back(&transfer, server);
            return false;
        }
        open(transfer, server);
        return true;
    }

    /// Gives back its connection, or its place in the queue; nothing when it has neither.
    void leave(Transfer& transfer);

private:
    bool fits(const std::string& server) const
    {
        const auto found = perServer_.find(server);
        return holders_.size() < rt::budget::CONNECTIONS &&
               (found == perServer_.end() || found->second < rt::budget::SERVER_CONNECTIONS);
    }

    void open(Transfer& transfer, const std::string& server)
    {
        holders_.emplace(&transfer, server);
        ++perServer_[server];
    }

    std::map<Transfer*, std::string> holders_;
    std::map<std::string, std::uint64_t> perServer_;
    std::deque<std::pair<Transfer*, std::string>> waiting_;
};

/// One request on its way, and the reply that it reads from its own connection. Its handlers run from the event
/// loop, never inside a signal of its socket, so that they are free to destroy it. What arrives is taken at once from
/// the socket's small buffer, into memory or onto the disk; a reply that waits for room is not read, and the socket
/// then stops reading from the network.
class QtHttpClient::Transfer final : public QObject
{
public:
    /// `onEnded` destroys the transfer.
    Transfer(const rt::HttpRequest& request, Room& room, Connections& connections, rt::ReplyHandler onReply,
             rt::ProgressHandler onProgress, std::function<void()> onEnded)
        : request_(request), largest_(request.saveTo ? request.largestReply
                                                     : std::min(request.largestReply, rt::budget::HELD_REPLIES_BYTES)),
          room_(room), connections_(connections), onReply_(std::move(onReply)), onProgress_(std::move(onProgress)),
          onEnded_(std::move(onEnded))
    {
    }

    ~Transfer() override
    {
        room_.leave(*this, held_.value_or(0));
        release();
    }

    void start() { visit(toQUrl(request_.url)); }

    void failSoon(const std::string& reason) { endSoon({.error = reason}); }

    /// The room has let this reply in. It goes on from the event loop, since the room is told inside another's end.
    void onTaken(std::uint64_t bytes)
    {
        held_ = bytes;
        QTimer::singleShot(0, this, [this] { readable(); });
    }

    /// Its turn has come to connect to `url_`.
    void onConnectable()
    {
        socket_.reset(isSecure(url_) ? new QSslSocket : new QTcpSocket);
        socket_->setReadBufferSize(rt::budget::REPLY_BUFFER_BYTES);
        if (auto* secure = qobject_cast<QSslSocket*>(socket_.get())) {
            connect(secure, &QSslSocket::encrypted, this, &Transfer::sendRequest);
            connect(secure, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
                for (const QSslError& error : errors)
                    tlsErrors_ += (tlsErrors_.empty() ? "" : "; ") + error.errorString().toStdString();
            });
        } else {
            connect(socket_.get(), &QTcpSocket::connected, this, &Transfer::sendRequest);
        }
        connect(socket_.get(), &QTcpSocket::readyRead, this, &Transfer::readable);
        connect(socket_.get(), &QTcpSocket::disconnected, this, &Transfer::closed);
        connect(socket_.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                closed();
            else
                fail(tlsErrors_.empty() ? socket_->errorString().toStdString() : tlsErrors_);
        });
        // The clock starts once the event loop, which does all of the socket's work, first comes round, as the request
        // goes out: time that passes while the loop is held up elsewhere is not the server's. A redirect restarts it.
        QTimer::singleShot(0, this, [this] {
            if (ending_ || head_->complete())
                return;
            headerClock_ = rt::scheduler().after(std::chrono::seconds(rt::budget::HEADER_SECONDS), [this] {
                fail(rt::budget::exceeded("the reply's headers", "took", rt::budget::HEADER_SECONDS, "seconds"));
            });
        });
        const QString host = url_.host(QUrl::FullyEncoded);
        const auto port = static_cast<quint16>(url_.port(isSecure(url_) ? 443 : 80));
        if (auto* secure = qobject_cast<QSslSocket*>(socket_.get()))
            secure->connectToHostEncrypted(host, port);
        else
            socket_->connectToHost(host, port);
    }

private:
    /// Deletes a socket once the event loop comes round, since it may be in the middle of its own signal.
    struct Later
    {
        void operator()(QTcpSocket* socket) const { socket->deleteLater(); }
    };

    /// Asks for a connection to the address, which is the request's own or a redirect's.
    void visit(const QUrl& url)
    {
        url_ = url;
        head_.emplace(rt::budget::HEADER_BYTES);
        body_.reset();
        closed_ = false;
        if (connections_.take(*this, serverOf(url_)))
            onConnectable();
    }

    void sendRequest()
    {
        const bool post = request_.method == rt::HttpRequest::Method::Post;
        rt::Fields fields{{"Accept-Encoding", "identity"}};
        if (post)
            fields.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        for (const auto& [name, value] : request_.headers)
            put(fields, name, value);
        const bool usualPort = url_.port() == -1 || url_.port() == (isSecure(url_) ? 443 : 80);
        std::string host = url_.host(QUrl::FullyEncoded).toStdString();
        if (host.find(':') != std::string::npos)
            host = "[" + host + "]";
        put(fields, "Host", usualPort ? host : host + ":" + std::to_string(url_.port()));
        // A connection a request: nothing is kept open for later.
        put(fields, "Connection", "close");
        if (post)
            put(fields, "Content-Length", std::to_string(request_.body.size()));

        QByteArray target = url_.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (!target.startsWith('/'))
            target.prepend('/');
        QByteArray sent = (post ? "POST " : "GET ") + target + " HTTP/1.1\r\n";
        for (const auto& [name, value] : fields)
            sent += QByteArray::fromStdString(name + ": " + value + "\r\n");
        sent += "\r\n";
        if (post)
            sent += QByteArray::fromStdString(request_.body);
        socket_->write(sent);
    }

    void readable()
    {
        if (ending_ || !socket_)
            return;
        try {
            if (!head_->complete()) {
                while (!head_->complete() && socket_->bytesAvailable() > 0)
                    socket_->skip(static_cast<qint64>(head_->read(viewOf(socket_->peek(HEAD_PIECE)))));
                if (!head_->complete()) {
                    if (closed_)
                        fail("the connection closed before the reply's headers ended");
                    return;
                }
                headerClock_.cancel();
                if (redirected())
                    return;
                body_.emplace(*head_, rt::budget::HEADER_BYTES);
                if (body_->length().value_or(0) > largest_)
                    rt::budget::overBudget("the reply", "holds", largest_, "bytes");
            }
            if (!admitted())
                return;
            while (!body_->complete() && socket_->bytesAvailable() > 0)
                body_->read(viewOf(socket_->read(rt::budget::REPLY_BUFFER_BYTES)),
                            [this](std::string_view bytes) { keep(bytes); });
            progressSoon();
            if (body_->complete() || (closed_ && body_->endsWithClose()))
                finish();
            else if (closed_)
                fail("the connection closed before the reply ended");
        } catch (const std::runtime_error& error) {
            fail(error.what());
        }
    }

    /// Follows a redirect, if the head is one; throws when it may not be followed.
    bool redirected()
    {
        const auto location = head_->field("location");
        if (!location || std::ranges::find(REDIRECTS, head_->status()) == std::end(REDIRECTS))
            return false;
        if (++redirects_ > rt::budget::REDIRECTS)
            rt::budget::overBudget("the request", "was redirected", rt::budget::REDIRECTS, "times");
        const QUrl next = url_.resolved(toQUrl(*location));
        if (!rt::isWebAddress(next.toString().toStdString()) || next.host().isEmpty())
            throw std::runtime_error("the reply redirects to what is no web address");
        if (isSecure(url_) && !isSecure(next))
            throw std::runtime_error("the reply redirects from HTTPS to HTTP");
        // As browsers do, a form that is answered with "see there" is not sent there again.
        if (head_->status() == 303 || (request_.method == rt::HttpRequest::Method::Post && head_->status() <= 302)) {
            request_.method = rt::HttpRequest::Method::Get;
            request_.body.clear();
        }
        release();
        visit(next);
        return true;
    }

    /// A reply to memory asks for its room first, at the length that its head announces.
    bool admitted()
    {
        if (request_.saveTo || held_)
            return true;
        if (!waiting_) {
            const std::uint64_t bytes = std::min(body_->length().value_or(largest_), largest_);
            if (room_.take(*this, bytes))
                held_ = bytes;
            else
                waiting_ = true;
        }
        return held_.has_value();
    }

    void keep(std::string_view bytes)
    {
        received_ += bytes.size();
        if (received_ > largest_)
            rt::budget::overBudget("the reply", "holds", largest_, "bytes");
        if (request_.saveTo)
            request_.saveTo->append(bytes);
        else
            kept_.append(bytes);
    }

    void closed()
    {
        closed_ = true;
        readable();
    }

    void progressSoon()
    {
        if (std::exchange(progressDue_, true))
            return;
        QTimer::singleShot(0, this, [this] {
            progressDue_ = false;
            const auto total = body_ && body_->length() ? static_cast<std::int64_t>(*body_->length()) : -1;
            onProgress_.callGuarded(static_cast<std::int64_t>(received_), total);
        });
    }

    void finish()
    {
        const int status = head_->status();
        endSoon({.body = std::move(kept_), .error = status >= 400 ? "HTTP status " + std::to_string(status) : ""});
    }

    void fail(const std::string& reason) { endSoon({.error = reason}); }

    /// Ends the transfer with its first result, from the event loop; its connection closes now.
    void endSoon(rt::Reply result)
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

    /// Closes its connection, if it has one, and gives back its turn.
    void release()
    {
        headerClock_.cancel();
        if (socket_) {
            socket_->disconnect(this);
            socket_->abort();
            socket_.reset();
        }
        connections_.leave(*this);
    }

    /// Peeked at a time while the head is read, so that the body's first bytes stay in the socket.
    static constexpr qint64 HEAD_PIECE = 16 << 10;

    rt::HttpRequest request_;
    const std::uint64_t largest_;
    Room& room_;
    Connections& connections_;
    QUrl url_;
    std::uint64_t redirects_ = 0;
    std::unique_ptr<QTcpSocket, Later> socket_;
    std::optional<ReplyHead> head_;
    std::optional<ReplyBody> body_;
    /// The server has closed the connection, whose socket may still hold what it sent.
    bool closed_ = false;
    std::string tlsErrors_;
    /// What it has of the room; nothing until it has asked and been let in.
    std::optional<std::uint64_t> held_;
    bool waiting_ = false;
    std::uint64_t received_ = 0;
    std::string kept_;
    bool progressDue_ = false;
    bool ending_ = false;
    /// Runs from the connecting to the end of the reply's head.
    rt::Subscription headerClock_;
    rt::ReplyHandler onReply_;
    rt::ProgressHandler onProgress_;
    std::function<void()> onEnded_;
};

void QtHttpClient::Room::leave(Transfer& transfer, std::uint64_t bytes)
{
    std::erase_if(waiting_, [&transfer](const auto& waiting) { return waiting.first == &transfer; });
    used_ -= bytes;
    while (!waiting_.empty() && fits(waiting_.front().second)) {
        const auto [next, taken] = waiting_.front();
        waiting_.pop_front();
        used_ += taken;
        next->onTaken(taken);
    }
}

void QtHttpClient::Connections::leave(Transfer& transfer)
{
    std::erase_if(waiting_, [&transfer](const auto& waiting) { return waiting.first == &transfer; });
    const auto held = holders_.find(&transfer);
    if (held == holders_.end())
        return;
    if (--perServer_[held->second] == 0)
        perServer_.erase(held->second);
    holders_.erase(held);
    for (auto next = waiting_.begin(); next != waiting_.end() && holders_.size() < rt::budget::CONNECTIONS;) {
        if (!fits(next->second)) {
            ++next;
            continue;
        }
        const auto [admitted, server] = *next;
        waiting_.erase(next);
        open(*admitted, server);
        admitted->onConnectable();
        next = waiting_.begin();
    }
}

QtHttpClient::QtHttpClient()
    : room_(std::make_unique<Room>()), connections_(std::make_unique<Connections>()),
      transfers_(std::make_shared<Transfers>())
{
}

QtHttpClient::~QtHttpClient() = default;

rt::Subscription QtHttpClient::send(const rt::HttpRequest& request, rt::ReplyHandler onReply,
                                    rt::ProgressHandler onProgress)
{
    const std::uint64_t id = ++lastId_;
    const auto drop = [id, all = std::weak_ptr(transfers_)] {
        // Taken out first: what its handlers hold may cancel other requests as it goes.
        if (const auto transfers = all.lock())
            transfers->extract(id);
    };
    Transfer& transfer =
        transfers_->try_emplace(id, request, *room_, *connections_, std::move(onReply), std::move(onProgress), drop)
            .first->second;
    if (const std::string objection = objectionTo(request); objection.empty())
        transfer.start();
    else
        transfer.failSoon(objection);
    return rt::Subscription(drop);
}

} // namespace desktop
