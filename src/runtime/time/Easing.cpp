/*
 * Computes how much of a change is done, settling both ends before a curve is chosen.
 */
#include "runtime/time/Easing.h"

#include <cmath>
#include <numbers>

namespace rt {

double eased(Ease ease, double progress)
{
    constexpr double OVERSHOOT = 1.70158;
    constexpr double PERIOD = 0.3;

    // At 1 the elastic formula would give about 1.0005.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    const double left = 1 - progress;
    // At 0.5 this gives about 1.088.
    if (ease == Ease::BackOut)
        return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
    if (ease == Ease::ElasticOut)
        return 1 - std::exp2(-10 * progress) * std::cos(progress * 2 * std::numbers::pi / PERIOD);
    return 1 - left * left;
}

} // namespace rt
