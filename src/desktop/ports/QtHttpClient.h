#pragma once

#include "runtime/net/Http.h"

#include <map>

namespace desktop {

/// HTTP/1.1 and HTTPS on Qt's sockets and event loop, a connection a request: see `ReplyHead` for why it does not use
/// the toolkit's own client. A handler may cancel any request, or destroy the client.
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
    class Connections;
    class Transfer;
    using Transfers = std::map<std::uint64_t, Transfer>;

    /// Both outlive the transfers, which give back their part as they end.
    std::unique_ptr<Room> room_;
    std::unique_ptr<Connections> connections_;
    /// Shared, so that a subscription can tell when the client has gone.
    std::shared_ptr<Transfers> transfers_;
    std::uint64_t lastId_ = 0;
};

} // namespace desktop
