#include "Watch.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace fuzz {
namespace {

std::atomic<std::int64_t> live{0};
std::atomic<std::int64_t> peak{0};

void countAllocation(const volatile void*, std::size_t size)
{
    const std::int64_t now =
        live.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed) + static_cast<std::int64_t>(size);
    for (std::int64_t highest = peak.load(std::memory_order_relaxed);
         now > highest && !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed);) {
    }
}

void countRelease(const volatile void* pointer)
{
    live.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(pointer))),
                   std::memory_order_relaxed);
}

/// Once for the process; what was allocated before is outside the count, which only its growth matters for.
void installHooks()
{
    [[maybe_unused]] static const bool installed = [] {
        __sanitizer_install_malloc_and_free_hooks(countAllocation, countRelease);
        return true;
    }();
}

std::chrono::nanoseconds threadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

constexpr double MIB = 1 << 20;

/// Counters that libFuzzer reads as coverage: one for each power of two of MiB that the heap grew by, and of
/// milliseconds that the main thread took. An input that costs more than any before is kept, as one that reaches new
/// code is, so the fuzzer climbs towards the budgets instead of stumbling on them.
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t costCounters[2][40];

void noteCost(std::uint64_t heap, std::chrono::milliseconds time)
{
    const auto bucket = [](std::uint64_t amount) { return std::min<std::size_t>(std::bit_width(amount), 39); };
    costCounters[0][bucket(heap >> 20)] = 1;
    costCounters[1][bucket(static_cast<std::uint64_t>(time.count()))] = 1;
}

} // namespace

Watch::Watch(Limits limits) : limits_(limits)
{
    installHooks();
    startHeap_ = live.load();
    peak.store(startHeap_);
    startTime_ = threadTime();
}

std::uint64_t Watch::peakHeapBytes() const
{
    return static_cast<std::uint64_t>(std::max<std::int64_t>(peak.load() - startHeap_, 0));
}

std::chrono::milliseconds Watch::processorTime() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(threadTime() - startTime_);
}

void noteRefusal(std::string_view reason)
{
    if (std::getenv("FUZZ_COSTS"))
        std::fprintf(stderr, "refused: %.*s\n", static_cast<int>(reason.size()), reason.data());
}

void Watch::check(std::string_view doing) const
{
    const std::uint64_t heap = peakHeapBytes();
    const std::chrono::milliseconds time = processorTime();
    noteCost(heap, time);
    // For measuring real content against the limits: run a target on the package's files with this set.
    if (std::getenv("FUZZ_COSTS"))
        std::fprintf(stderr, "cost: %.*s: %.1f MiB, %lld ms\n", static_cast<int>(doing.size()), doing.data(),
                     heap / MIB, static_cast<long long>(time.count()));
    const bool overHeap = heap > limits_.heapBytes;
    const bool overTime = time > limits_.processorTime;
    // Both lines when both are passed, since a fault may cost memory and time at once.
    if (overHeap)
        std::fprintf(stderr, "\nover the heap budget: %.*s grew the heap by %.1f MiB at its peak, past %.1f MiB\n",
                     static_cast<int>(doing.size()), doing.data(), heap / MIB, limits_.heapBytes / MIB);
    if (overTime)
        std::fprintf(stderr, "\nover the time budget: %.*s kept the main thread busy %lld ms, past %lld ms\n",
                     static_cast<int>(doing.size()), doing.data(), static_cast<long long>(time.count()),
                     static_cast<long long>(limits_.processorTime.count()));
    if (overHeap || overTime)
        std::abort();
}

} // namespace fuzz
