#include "runtime/time/Tally.h"

#include <utility>

namespace rt {
namespace {

/// The innermost charging of the main thread, and the processor time up to which its tally has counted. Both live
/// only as long as the calls that charge.
Charging* innermost = nullptr;
Milliseconds counted{0};

} // namespace

Charging::Charging(const std::shared_ptr<Tally>& tally)
{
    // The same tally as the innermost counts on without reading the clock.
    if (!tally || (innermost && innermost->tally_ == tally))
        return;
    tally_ = tally;
    settle();
    outer_ = std::exchange(innermost, this);
}

Charging::~Charging()
{
    if (!tally_)
        return;
    settle();
    innermost = outer_;
}

void Charging::settle()
{
    const Milliseconds now = clock().processorTime();
    if (innermost)
        innermost->tally_->add(now - counted);
    counted = now;
}

} // namespace rt
