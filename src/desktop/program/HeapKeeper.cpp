#include "desktop/program/HeapKeeper.h"

#include <malloc.h>

namespace desktop {
namespace {

/// More than the background of a large window.
constexpr int BYTES_KEPT_FOR_REUSE = 16 << 20;
constexpr std::chrono::seconds GIVING_BACK_INTERVAL{10};

} // namespace

HeapKeeper::HeapKeeper()
{
    // Pictures decoded on other threads would otherwise each leave a heap of their own behind, kept for reuse.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, BYTES_KEPT_FOR_REUSE);
    mallopt(M_TRIM_THRESHOLD, BYTES_KEPT_FOR_REUSE);
    timer_.callOnTimeout([] { malloc_trim(0); });
    timer_.start(GIVING_BACK_INTERVAL);
}

} // namespace desktop
