/*
 * Numbers each request so that its reply can find and drop its own subscription.
 */
#include "host/core/PendingRequests.h"

namespace host {

void PendingRequests::send(const rt::HttpRequest& request, rt::ReplyHandler onReply)
{
    const std::uint64_t number = sent_++;
    pending_[number] = rt::http().send(request, [this, number, onReply](const rt::Reply& reply) {
        // The extracted entry lives until onReply has returned, so the subscription outlasts the
        // call.
        const auto ended = pending_.extract(number);
        onReply(reply);
    });
}

} // namespace host
