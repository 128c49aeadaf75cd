#pragma once

#include "runtime/time/Scheduler.h"

namespace rt {

/// A delay that can be restarted, and that ends with its owner.
class Timer
{
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Calls `action` once, a full `delay` from now, in place of whatever was pending.
    void start(Milliseconds delay, Action action);
    /// Calls `action` after every `period` until stopped.
    void repeat(Milliseconds period, Action action);
    void stop();
    bool running() const { return running_; }

private:
    Subscription pending_;
    bool running_ = false;
};

} // namespace rt
