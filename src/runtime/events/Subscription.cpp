#include "runtime/events/Subscription.h"

namespace rt {

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    // The old one ends last: ending it may destroy the owner of this very object.
    const Subscription old(std::exchange(cancel_, std::exchange(other.cancel_, nullptr)));
    return *this;
}

void Subscription::cancel()
{
    if (const auto end = std::exchange(cancel_, nullptr))
        end();
}

} // namespace rt
