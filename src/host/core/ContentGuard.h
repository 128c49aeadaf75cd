#pragma once

#include "runtime/base/Budgets.h"
#include "runtime/base/Singleton.h"
#include "runtime/events/Callback.h"
#include "runtime/time/Timer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class Node;
}

namespace host {

/// The last guard for what no budget names. The budgets bound each kind of work that is known to be dear; this bounds
/// what content from outside the package costs the main thread in all, whatever the work. As a browser unloads an
/// advert that takes too much of the processor, content whose reading and first showing take more than
/// `FIRST_SHOWING` of the main thread's processor time, or that keeps it busier than `BUSY_SHARE` of a core for
/// `BUSY_WINDOW` while it shows and nobody touches the program, is given up: its owner sets the download aside and
/// shows the packaged copy (docs/performance.md). The figures are many times what real content takes (`Budgets.h`),
/// so that a slow machine never gives it up.
///
/// Processor time, not time on the clock, is what the main thread spends, and a loaded machine does not inflate it.
/// It is charged to what shows. While several pieces show at once, a busy main thread is charged to the one that came
/// last, since each change of what shows begins the count again: the others have shown calmly without it, or have not
/// shown long enough to tell.
class ContentGuard : public rt::Singleton<ContentGuard>
{
public:
    static constexpr rt::Milliseconds FIRST_SHOWING{rt::budget::FIRST_SHOWING_MILLISECONDS};
    static constexpr rt::Milliseconds BUSY_WINDOW = std::chrono::seconds(rt::budget::BUSY_SECONDS);
    static constexpr double BUSY_SHARE = rt::budget::BUSY_PERCENT / 100.0;
    /// How often it looks; it wakes the program only while it watches something.
    static constexpr rt::Milliseconds PERIOD{1000};

    class Watch;

    ContentGuard() = default;

    /// Whether the node is on a stage, and it and all that hold it are visible.
    static bool shows(const rt::Node& node);

private:
    void add(Watch& watch);
    void remove(Watch& watch);
    void look();
    /// True when it has given something up, which may have ended other watches.
    bool judgeFirstShowings();
    void judgeBusyness();
    void beginWindow(std::vector<const Watch*> shown);

    std::vector<Watch*> watches_;
    rt::Timer looking_;
    std::uint64_t shownSoFar_ = 0;
    rt::Milliseconds windowStart_{0};
    rt::Milliseconds windowProcessor_{0};
    std::vector<const Watch*> windowShows_;
};

/// One piece of outside content that the guard watches, from the start of its reading until this ends.
class ContentGuard::Watch
{
public:
    /// `shows` tells whether the content is on the screen now. `giveUp` hears the line that names the content and its
    /// cost, once at most, and may end this watch.
    Watch(std::string name, std::function<bool()> shows, rt::Callback<void(const std::string&)> giveUp);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();

    /// For content that is read in steps among other work, which would otherwise be charged to it: from now on only the
    /// steps count, and from `showing` on, all of the main thread's time until it has been judged.
    void countSteps();
    template <class Step>
    void step(Step&& step)
    {
        const rt::Milliseconds before = processor();
        step();
        charge(processor() - before);
    }
    /// Counts a step that was measured elsewhere.
    void charge(rt::Milliseconds time)
    {
        if (!counting_)
            counted_ += time;
    }
    /// The content is being put on the screen.
    void showing();

    const std::string name;

private:
    friend class ContentGuard;

    static rt::Milliseconds processor();
    rt::Milliseconds taken() const;

    std::function<bool()> shows_;
    rt::Callback<void(const std::string&)> giveUp_;
    /// While all of the main thread's time counts: the processor time from which it counts.
    std::optional<rt::Milliseconds> counting_;
    rt::Milliseconds counted_{0};
    /// When the guard first saw it shown, and in which order among the others.
    std::optional<rt::Milliseconds> shownSince_;
    std::uint64_t shownAs_ = 0;
    bool judged_ = false;
};

} // namespace host
