#pragma once

#include "runtime/display/Stage.h"
#include "runtime/media/PictureCache.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace bench {

template <class Work>
double secondsFor(Work work)
{
    using Stopwatch = std::chrono::steady_clock;
    const Stopwatch::time_point start = Stopwatch::now();
    work();
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// The processor time that all threads spend on `work`. A busy machine does not add the turns of other programs to it.
template <class Work>
double processorSecondsFor(Work work)
{
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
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
