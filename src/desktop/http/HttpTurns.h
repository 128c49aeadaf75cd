#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace desktop {

/// Shares `budget::HELD_REPLIES_BYTES` among the replies that are held in memory. Each takes its part before the bytes
/// that need it are read, so that all that have their part can end. Those that wait are let in as soon as their part
/// fits, by the order of their asking past those whose part does not, so that a small reply never waits for the room
/// that a larger one waits for.
class HeldRoom
{
public:
    /// True when the bytes, more for an owner that has some already, are taken now; otherwise `onTaken` is called once
    /// they are, unless `owner` leaves first. It may be called inside another owner's `leave`.
    bool take(const void* owner, std::uint64_t bytes, std::function<void()> onTaken);
    /// Gives back what the owner had, or its place in the queue.
    void leave(const void* owner, std::uint64_t bytes);

private:
    struct Waiting
    {
        const void* owner;
        std::uint64_t bytes;
        std::function<void()> onTaken;
    };

    bool fits(std::uint64_t bytes) const;

    std::uint64_t used_ = 0;
    std::deque<Waiting> waiting_;
};

/// Lets a request go to its server while fewer than `budget::SERVER_CONNECTIONS` are on their way to it and fewer than
/// `budget::CONNECTIONS` in all, so that many requests at once neither flood a server nor hold a buffer each; one to a
/// server that has none may also take one of `budget::SPARE_CONNECTIONS`, so that slow servers that hold all the others
/// never keep it waiting. Those that wait are let in by the order of their asking, past those that cannot go yet.
class ConnectionTurns
{
public:
    /// True when the owner may go now; otherwise `onTurn` is called once it may, unless it leaves first. It may be
    /// called inside another owner's `leave`.
    bool take(const void* owner, const std::string& server, std::function<void()> onTurn);
    /// Gives back its turn, or its place in the queue; nothing when it has neither.
    void leave(const void* owner);

private:
    struct Waiting
    {
        const void* owner;
        std::string server;
        std::function<void()> onTurn;
    };

    bool fits(const std::string& server) const;
    void open(const void* owner, const std::string& server);

    std::map<const void*, std::string> holders_;
    std::map<std::string, std::uint64_t> perServer_;
    std::deque<Waiting> waiting_;
};

} // namespace desktop
