/*
 * Holds one pending call on the shared scheduler; `repeat` is a delay that starts itself again.
 */
#include "runtime/time/Timer.h"

namespace rt {

void Timer::start(Milliseconds delay, Action action)
{
    running_ = true;
    pending_ = scheduler().after(delay, [this, action = std::move(action)] {
        running_ = false;
        action.callGuarded();
    });
}

void Timer::repeat(Milliseconds period, Action action)
{
    start(std::max(period, Milliseconds(1)), [this, period, action = std::move(action)] {
        // Started again first, so that an action that calls `stop` ends the repetition.
        repeat(period, action);
        action.callGuarded();
    });
}

void Timer::stop()
{
    running_ = false;
    pending_.cancel();
}

} // namespace rt
