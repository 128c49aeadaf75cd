/*
 * Two queues of one pattern: `take` grants at once what fits, even past those that wait, or else
 * files a callback; `leave` gives the share back and walks the queue for others that now fit. A
 * share is booked before its callback runs, so the owner goes on with its part already counted.
 */
#include "desktop/http/HttpTurns.h"

#include "runtime/base/Budgets.h"

#include <algorithm>

namespace desktop {

bool HeldRoom::take(const void* owner, std::uint64_t bytes, std::function<void()> onTaken)
{
    if (fits(bytes)) {
        used_ += bytes;
        return true;
    }
    waiting_.push_back({owner, bytes, std::move(onTaken)});
    return false;
}

void HeldRoom::leave(const void* owner, std::uint64_t bytes)
{
    std::erase_if(waiting_, [owner](const Waiting& waiting) { return waiting.owner == owner; });
    // `bytes` must be what the owner was granted, without what it still waits for, or the unsigned
    // count would wrap.
    used_ -= bytes;
    for (auto next = waiting_.begin(); next != waiting_.end();) {
        if (!fits(next->bytes)) {
            ++next;
            continue;
        }
        const Waiting admitted = std::move(*next);
        next = waiting_.erase(next);
        used_ += admitted.bytes;
        admitted.onTaken();
    }
}

bool HeldRoom::fits(std::uint64_t bytes) const
{
    return used_ + bytes <= rt::budget::HELD_REPLIES_BYTES;
}

bool ConnectionTurns::take(const void* owner, const std::string& server, std::function<void()> onTurn)
{
    if (!fits(server)) {
        waiting_.push_back({owner, server, std::move(onTurn)});
        return false;
    }
    open(owner, server);
    return true;
}

void ConnectionTurns::leave(const void* owner)
{
    std::erase_if(waiting_, [owner](const Waiting& waiting) { return waiting.owner == owner; });
    const auto held = holders_.find(owner);
    // One that only waited frees no connection, so nobody else can go because of it.
    if (held == holders_.end())
        return;
    // An entry at zero must go, since `fits` takes its mere presence to mean that the server has
    // connections.
    if (--perServer_[held->second] == 0)
        perServer_.erase(held->second);
    holders_.erase(held);
    for (auto next = waiting_.begin(); next != waiting_.end();) {
        if (!fits(next->server)) {
            ++next;
            continue;
        }
        const Waiting admitted = std::move(*next);
        waiting_.erase(next);
        open(admitted.owner, admitted.server);
        admitted.onTurn();
        // The callback may have changed the queue and left `next` invalid, so the walk starts
        // over.
        next = waiting_.begin();
    }
}

bool ConnectionTurns::fits(const std::string& server) const
{
    const auto found = perServer_.find(server);
    if (found == perServer_.end())
        return holders_.size() < rt::budget::ALL_CONNECTIONS;
    return found->second < rt::budget::SERVER_CONNECTIONS && holders_.size() < rt::budget::CONNECTIONS;
}

void ConnectionTurns::open(const void* owner, const std::string& server)
{
    holders_.emplace(owner, server);
    ++perServer_[server];
}

} // namespace desktop
