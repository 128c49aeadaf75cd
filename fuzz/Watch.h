#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace fuzz {

using namespace std::chrono_literals;

/// What handling one input may cost: the most that the heap grows by at any moment, and the main thread's processor
/// time.
struct Limits
{
    std::uint64_t heapBytes;
    /// The program's second, in a build that the address sanitizer and the fuzzer's counters make about twice as slow.
    std::chrono::milliseconds processorTime = 2s;
};

/// Watches one input from its construction on. `check` aborts the process, with a line that names the budget and
/// what was spent, once either limit is passed, so that the fuzzer keeps the input that did it.
///
/// The heap is counted through the address sanitizer's allocation hooks, in every thread, so a picture that is decoded
/// and freed again before `check` still counts at its peak.
class Watch
{
public:
    explicit Watch(Limits limits);

    /// `doing` says what the input was put through, for the line. With FUZZ_COSTS in the environment it also says
    /// what the input cost, whether or not that passes a limit.
    void check(std::string_view doing) const;

    /// The most that the heap has grown by since the watch began.
    std::uint64_t peakHeapBytes() const;
    std::chrono::milliseconds processorTime() const;

private:
    Limits limits_;
    std::int64_t startHeap_;
    std::chrono::nanoseconds startTime_;
};

/// With FUZZ_COSTS in the environment, says why an input was refused; a mutator whose inputs are all refused for one
/// reason tests nothing beyond it.
void noteRefusal(std::string_view reason);

} // namespace fuzz
