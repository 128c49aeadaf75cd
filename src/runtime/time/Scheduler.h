#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Clock.h"

#include <map>

namespace rt {

/// Runs delays and frames, one after another.
class Scheduler
{
public:
    explicit Scheduler(Clock& clock);

    /// Calls `action` once. It never runs inside this call, even with no delay.
    Subscription after(Milliseconds delay, Action action);

    /// Calls `listener` in every frame.
    template <class Listener>
    Subscription onFrame(Listener listener)
    {
        return frames_.addEventListener(FRAME, std::move(listener));
    }

    double frameRate() const { return frameRate_; }
    /// At 0 no frame runs, so clips and tweens stand still; delays go on.
    void setFrameRate(double framesPerSecond);
    /// The time for which frames have been running: the clock of every animation.
    Milliseconds frameTime() const;
    /// How many frames have run.
    std::uint64_t frameNumber() const { return frameNumber_; }

    /// Runs what has come due. The clock's owner calls it, never from inside a callback.
    void runDue();

private:
    static constexpr std::string_view FRAME = "frame";
    using Turn = std::pair<Milliseconds, std::uint64_t>;
    using Queue = std::map<Turn, Action>;

    void scheduleFrame();

    Clock& clock_;
    std::shared_ptr<Queue> queue_;
    std::uint64_t turns_ = 0;

    EventDispatcher frames_;
    double frameRate_ = 0;
    double nextFrameAt_ = 0;
    std::uint64_t frameNumber_ = 0;
    Milliseconds stoppedSince_{0};
    Milliseconds timeStopped_{0};
    Subscription nextFrame_;
};

Scheduler& scheduler();

} // namespace rt
