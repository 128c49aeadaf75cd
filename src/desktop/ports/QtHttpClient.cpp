#include "desktop/ports/QtHttpClient.h"

#include "desktop/ports/QtUrl.h"
#include "runtime/net/Url.h"
#include "runtime/time/Scheduler.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <deque>

namespace desktop {
namespace {

constexpr int MAX_REDIRECTS = 10;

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

QNetworkReply* start(QNetworkAccessManager& network, const rt::HttpRequest& request)
{
    QNetworkRequest sent(toQUrl(request.url));
    // This follows redirects to HTTP and HTTPS only, and never from the second back to the first.
    sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    sent.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    // Qt would inflate a compressed reply without bound, before its size could be judged.
    sent.setRawHeader("Accept-Encoding", "identity");
    for (const auto& [name, value] : request.headers)
        sent.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    if (request.method == rt::HttpRequest::Method::Get)
        return network.get(sent);
    if (!sent.hasRawHeader("Content-Type"))
        sent.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    return network.post(sent, QByteArray::fromStdString(request.body));
}

/// Qt's own wording repeats the address, whose query may hold keys, so it is used only where no status came.
std::string errorOf(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return "HTTP status " + std::to_string(status);
    return reply.error() == QNetworkReply::NoError ? std::string() : reply.errorString().toStdString();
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

/// One request on its way. Its handlers run from the event loop, never inside a signal of Qt's reply, so that they
/// are free to destroy it. What arrives is taken at once from the reply's small buffer, into memory or onto the disk,
/// and a reply that is not taken stops being read from the network.
class QtHttpClient::Transfer final : public QObject
{
public:
    /// `onEnded` destroys the transfer.
    Transfer(const rt::HttpRequest& request, Room& room, rt::ReplyHandler onReply, rt::ProgressHandler onProgress,
             std::function<void()> onEnded)
        : largest_(request.saveTo ? request.largestReply
                                  : std::min(request.largestReply, rt::budget::HELD_REPLIES_BYTES)),
          saveTo_(request.saveTo), room_(room), onReply_(std::move(onReply)), onProgress_(std::move(onProgress)),
          onEnded_(std::move(onEnded))
    {
    }

    ~Transfer() override
    {
        room_.leave(*this, held_.value_or(0));
        if (reply_) {
            reply_->disconnect(this);
            reply_->abort();
        }
    }

    void follow(QNetworkReply* reply)
    {
        reply_.reset(reply);
        reply->setReadBufferSize(rt::budget::REPLY_BUFFER_BYTES);
        // At once, since the reply keeps whatever arrives until the event loop comes round to a queued handler. A
        // redirect sends the request again, and restarts the clock.
        connect(reply, &QNetworkReply::requestSent, this, [this] {
            headerClock_ = rt::scheduler().after(std::chrono::seconds(rt::budget::HEADER_SECONDS), [this] {
                fail(rt::budget::exceeded("the reply's headers", "took", rt::budget::HEADER_SECONDS, "seconds"));
            });
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { headerClock_.cancel(); });
        connect(reply, &QNetworkReply::downloadProgress, this, &Transfer::measure, Qt::DirectConnection);
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::take, Qt::DirectConnection);
        connect(reply, &QNetworkReply::downloadProgress, this, &Transfer::progress, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::finished, this, &Transfer::finish, Qt::QueuedConnection);
    }

    void failSoon(const std::string& reason)
    {
        QTimer::singleShot(0, this, [this, reason] { end({.error = reason}); });
    }

    /// The room has let this reply in. It goes on from the event loop, since the room is told inside another's end.
    void onTaken(std::uint64_t bytes)
    {
        held_ = bytes;
        QTimer::singleShot(0, this, [this] {
            take();
            if (finished_)
                finish();
        });
    }

private:
    void measure(qint64 received, qint64 total)
    {
        if (static_cast<std::uint64_t>(std::max(received, total)) > largest_)
            fail(rt::budget::exceeded("the reply", "holds", largest_, "bytes"));
    }

    void progress(qint64 received, qint64 total) { onProgress_.callGuarded(received, total); }

    /// Takes what the reply has buffered, once there is room for it.
    void take()
    {
        if (!failure_.empty() || !admitted())
            return;
        try {
            while (reply_->bytesAvailable() > 0) {
                const QByteArray piece = reply_->read(rt::budget::REPLY_BUFFER_BYTES);
                if (saveTo_)
                    saveTo_->append(std::string_view(piece.data(), piece.size()));
                else
                    body_.append(piece.data(), piece.size());
            }
        } catch (const std::runtime_error& error) {
            fail(error.what());
        }
    }

    /// A reply to memory asks for its room first, at the length that its headers announce.
    bool admitted()
    {
        if (saveTo_ || held_)
            return true;
        if (!waiting_) {
            const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
            const auto bytes =
                announced.isValid() ? std::min<std::uint64_t>(announced.toULongLong(), largest_) : largest_;
            if (room_.take(*this, bytes))
                held_ = bytes;
            else
                waiting_ = true;
        }
        return held_.has_value();
    }

    void fail(const std::string& reason)
    {
        if (!failure_.empty())
            return;
        failure_ = reason;
        headerClock_.cancel();
        reply_->abort();
    }

    void finish()
    {
        finished_ = true;
        if (failure_.empty() && reply_->error() == QNetworkReply::NoError) {
            take();
            if (!admitted())
                return;
        }
        if (!failure_.empty())
            end({.error = failure_});
        else
            end({.body = std::move(body_), .error = errorOf(*reply_)});
    }

    void end(const rt::Reply& result)
    {
        const rt::ReplyHandler onReply = onReply_;
        std::exchange(onEnded_, nullptr)();
        onReply.callGuarded(result);
    }

    const std::uint64_t largest_;
    const std::shared_ptr<rt::Download> saveTo_;
    Room& room_;
    /// What it has of the room; nothing until it has asked and been let in.
    std::optional<std::uint64_t> held_;
    bool waiting_ = false;
    bool finished_ = false;
    std::string body_;
    /// The first reason to fail, which is kept over Qt's word for the abort that follows.
    std::string failure_;
    /// Runs from the sending of the request to the end of its reply's headers.
    rt::Subscription headerClock_;
    rt::ReplyHandler onReply_;
    rt::ProgressHandler onProgress_;
    std::function<void()> onEnded_;
    std::unique_ptr<QNetworkReply> reply_;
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

QtHttpClient::QtHttpClient() : room_(std::make_unique<Room>()), transfers_(std::make_shared<Transfers>()) {}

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
        transfers_->try_emplace(id, request, *room_, std::move(onReply), std::move(onProgress), drop).first->second;
    if (const std::string objection = objectionTo(request); objection.empty())
        transfer.follow(start(network(), request));
    else
        transfer.failSoon(objection);
    return rt::Subscription(drop);
}

/// Made on first use: a build without servers never pays for it.
QNetworkAccessManager& QtHttpClient::network()
{
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

} // namespace desktop
