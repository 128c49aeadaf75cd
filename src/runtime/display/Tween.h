#pragma once

#include "runtime/events/Callback.h"
#include "runtime/time/Easing.h"

#include <optional>

namespace rt {

/// A change of some of a node's properties over time, from the values that they have when the delay ends.
struct Tween
{
    double seconds = 0;
    double delay = 0;
    Ease ease = Ease::QuadOut;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> alpha;
    Action onComplete;
};

} // namespace rt
