#pragma once

#include "runtime/time/Clock.h"

#include <memory>

namespace rt {

/// The main thread's processor time spent on one piece of work wherever it runs, such as what one piece of content
/// costs to read, to step and to paint, among the work of everything else.
class Tally
{
public:
    Milliseconds total() const { return spent_; }
    /// Counts time that was measured elsewhere.
    void add(Milliseconds time) { spent_ += time; }

private:
    Milliseconds spent_{0};
};

/// While it lives, the main thread's processor time goes to its tally rather than to that of a charging around it,
/// which counts again once this one ends. Without a tally, or with the one that counts already, it changes nothing.
/// Only the main thread charges.
class Charging
{
public:
    explicit Charging(const std::shared_ptr<Tally>& tally);
    ~Charging();
    Charging(const Charging&) = delete;
    Charging& operator=(const Charging&) = delete;

private:
    /// Gives the time since the last reading to the innermost tally.
    static void settle();

    /// Held, so that a tally that its owner drops meanwhile is still there to count.
    std::shared_ptr<Tally> tally_;
    Charging* outer_ = nullptr;
};

} // namespace rt
