#pragma once

#include "runtime/net/Http.h"

#include <map>

class QNetworkAccessManager;

namespace desktop {

/// HTTP and HTTPS on Qt's event loop. A handler may cancel any request, or destroy the client.
class QtHttpClient final : public rt::HttpClient
{
public:
    QtHttpClient();
    ~QtHttpClient() override;

    rt::Subscription send(const rt::HttpRequest& request, rt::ReplyHandler onReply,
                          rt::ProgressHandler onProgress = {}) override;

    /// Those that have neither been answered nor cancelled.
    int pendingRequests() const { return static_cast<int>(transfers_->size()); }

private:
    class Room;
    class Transfer;
    using Transfers = std::map<std::uint64_t, Transfer>;

    QNetworkAccessManager& network();

    std::unique_ptr<QNetworkAccessManager> network_;
    /// Outlives the transfers, which give back their room as they end.
    std::unique_ptr<Room> room_;
    /// Shared, so that a subscription can tell when the client has gone.
    std::shared_ptr<Transfers> transfers_;
    std::uint64_t lastId_ = 0;
};

} // namespace desktop
