#pragma once

#include "runtime/net/Http.h"

#include <cstdint>
#include <map>

namespace host {

/// Any number of requests under way. Each is forgotten when it has ended, and those that are left end with this.
class PendingRequests
{
public:
    PendingRequests() = default;
    PendingRequests(const PendingRequests&) = delete;
    PendingRequests& operator=(const PendingRequests&) = delete;

    void send(const rt::HttpRequest& request, rt::ReplyHandler onReply = {});

private:
    std::map<std::uint64_t, rt::Subscription> pending_;
    std::uint64_t sent_ = 0;
};

} // namespace host
