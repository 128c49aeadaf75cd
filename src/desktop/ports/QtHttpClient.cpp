#include "desktop/ports/QtHttpClient.h"

#include "desktop/ports/QtUrl.h"
#include "runtime/net/Url.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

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

/// One request on its way. Its handlers run from the event loop, never inside a signal of Qt's reply, so that they
/// are free to destroy it.
class QtHttpClient::Transfer final : public QObject
{
public:
    /// `onEnded` destroys the transfer.
    Transfer(std::uint64_t largest, rt::ReplyHandler onReply, rt::ProgressHandler onProgress,
             std::function<void()> onEnded)
        : largest_(largest), onReply_(std::move(onReply)), onProgress_(std::move(onProgress)),
          onEnded_(std::move(onEnded))
    {
    }

    ~Transfer() override
    {
        if (reply_) {
            reply_->disconnect(this);
            reply_->abort();
        }
    }

    void follow(QNetworkReply* reply)
    {
        reply_.reset(reply);
        // At once, since the reply keeps whatever arrives until the event loop comes round to a queued handler.
        connect(reply, &QNetworkReply::downloadProgress, this, &Transfer::measure, Qt::DirectConnection);
        connect(reply, &QNetworkReply::downloadProgress, this, &Transfer::progress, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::finished, this, &Transfer::finish, Qt::QueuedConnection);
    }

    void failSoon(const std::string& reason)
    {
        QTimer::singleShot(0, this, [this, reason] { end({.error = reason}); });
    }

private:
    void measure(qint64 received, qint64 total)
    {
        if (static_cast<std::uint64_t>(std::max(received, total)) > largest_ && !tooLarge_) {
            tooLarge_ = true;
            reply_->abort();
        }
    }

    void progress(qint64 received, qint64 total) { onProgress_.callGuarded(received, total); }

    void finish()
    {
        if (tooLarge_)
            end({.error = rt::budget::exceeded("the reply", "holds", largest_, "bytes")});
        else
            end({.body = reply_->readAll().toStdString(), .error = errorOf(*reply_)});
    }

    void end(const rt::Reply& result)
    {
        const rt::ReplyHandler onReply = onReply_;
        std::exchange(onEnded_, nullptr)();
        onReply.callGuarded(result);
    }

    const std::uint64_t largest_;
    bool tooLarge_ = false;
    rt::ReplyHandler onReply_;
    rt::ProgressHandler onProgress_;
    std::function<void()> onEnded_;
    std::unique_ptr<QNetworkReply> reply_;
};

QtHttpClient::QtHttpClient() : transfers_(std::make_shared<Transfers>()) {}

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
        transfers_->try_emplace(id, request.largestReply, std::move(onReply), std::move(onProgress), drop)
            .first->second;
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
