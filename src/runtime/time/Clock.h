#pragma once

#include <chrono>
#include <cstdint>

namespace rt {

using Milliseconds = std::chrono::milliseconds;

/// Port: time. Tests put in a virtual one.
class Clock
{
public:
    virtual ~Clock() = default;

    /// The time since the application started. It never runs backwards.
    virtual Milliseconds now() const = 0;
    virtual std::int64_t millisecondsSinceEpoch() const = 0;
    /// The processor time that the main thread has taken since it started: what the application's own work costs,
    /// whatever else the machine is doing.
    virtual Milliseconds processorTime() const = 0;
    /// Asks for one call of `Scheduler::runDue` at that time, in place of any asked for before.
    virtual void wakeAt(Milliseconds time) = 0;
};

Clock& clock();

} // namespace rt
