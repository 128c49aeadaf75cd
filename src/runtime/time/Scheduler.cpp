/*
 * Keeps delayed actions in a map ordered by due time, then by turn, and asks the clock to wake it
 * for the first. `runDue` takes them out and calls them. A frame is such an action too.
 */
#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr double MAX_FRAME_RATE = 240;
constexpr Milliseconds LONGEST_DELAY = std::chrono::years(100);

} // namespace

Scheduler::Scheduler(Clock& clock) : clock_(clock), queue_(std::make_shared<Queue>()), stoppedSince_(clock.now()) {}

Subscription Scheduler::after(Milliseconds delay, Action action)
{
    const Turn turn{clock_.now() + std::clamp(delay, Milliseconds(0), LONGEST_DELAY), turns_++};
    queue_->emplace(turn, std::move(action));
    if (queue_->begin()->first == turn)
        clock_.wakeAt(turn.first);
    // Held weakly, so that cancelling does nothing once the scheduler is gone.
    return Subscription([pending = std::weak_ptr(queue_), turn] {
        if (const auto queue = pending.lock())
            queue->extract(turn);
    });
}

void Scheduler::runDue()
{
    // What is scheduled meanwhile waits for the next call, so input is never starved.
    const Turn end{clock_.now(), turns_};
    while (!queue_->empty() && queue_->begin()->first < end)
        queue_->extract(queue_->begin()).mapped().callGuarded();
    if (!queue_->empty())
        clock_.wakeAt(queue_->begin()->first.first);
}

void Scheduler::setFrameRate(double framesPerSecond)
{
    const double rate = framesPerSecond > 0 ? std::clamp(framesPerSecond, 0.01, MAX_FRAME_RATE) : 0;
    if (rate == frameRate_)
        return;
    const Milliseconds now = clock_.now();
    // Worked out while the old rate and stop time still stand: stopped at 500 with a frame time of
    // 200 and resumed at 900, this becomes 700, and frame time goes on from 200.
    timeStopped_ = now - frameTime();
    stoppedSince_ = now;
    frameRate_ = rate;
    nextFrameAt_ = static_cast<double>(now.count());
    if (rate > 0)
        scheduleFrame();
    else
        nextFrame_.cancel();
}

Milliseconds Scheduler::frameTime() const
{
    return (frameRate_ > 0 ? clock_.now() : stoppedSince_) - timeStopped_;
}

/// Frames keep to their beat, but those that a stall has swallowed are not made up for.
void Scheduler::scheduleFrame()
{
    const auto now = static_cast<double>(clock_.now().count());
    const double period = 1000 / frameRate_;
    nextFrameAt_ += period;
    if (nextFrameAt_ <= now)
        nextFrameAt_ = now + period;
    // At 60 frames a second from 0, the beats at 16.67, 33.33 and 50 run at 17, 33 and 50, without
    // drift.
    nextFrame_ = after(Milliseconds(std::llround(nextFrameAt_ - now)), [this] {
        // Scheduled before the listeners hear, so that one that sets the rate to 0 cancels the
        // next frame.
        scheduleFrame();
        ++frameNumber_;
        frames_.dispatchEvent(Event(FRAME));
    });
}

} // namespace rt
