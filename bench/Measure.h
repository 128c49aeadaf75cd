#pragma once

#include "runtime/display/Stage.h"
#include "runtime/media/PictureCache.h"

#include <algorithm>
#include <chrono>

namespace bench {

template <class Work>
double secondsFor(Work work)
{
    using Stopwatch = std::chrono::steady_clock;
    const Stopwatch::time_point start = Stopwatch::now();
    work();
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// Unlike a mean, it is not moved by the turns that other programs get.
inline double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// What the window does at the end of a frame.
inline void paintChanges(const rt::Bitmap& window)
{
    for (const rt::Rect& area : rt::stage().takeDamage())
        rt::stage().render(*window.surface().paint(), area);
    rt::pictureCache().trimIfGrown();
}

} // namespace bench
