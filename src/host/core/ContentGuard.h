#pragma once

#include "runtime/base/Budgets.h"
#include "runtime/base/Singleton.h"
#include "runtime/display/Node.h"
#include "runtime/events/Callback.h"
#include "runtime/time/Timer.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
/// Each piece is charged only its own: the tally of its watch counts its reading, what its code runs, the steps of what
/// it shows and the painting of it, wherever they fall among other work. So a piece shown beside a dear one is never
/// given up for it.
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
    /// For content that has nothing to set aside, as a module from a web address: it is refused with `line` whenever it
    /// is asked for again while the program runs.
    static void refuseFromNowOn(const std::string& address, std::string line);
    /// The line that refuses it, if it was given up.
    static std::optional<std::string> refused(std::string_view address);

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
    rt::Milliseconds windowStart_{0};
    std::vector<const Watch*> windowShows_;
    std::map<std::string, std::string, std::less<>> refused_;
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

    /// Runs a step of reading or building the content, and charges it the step's time.
    template <class Step>
    void step(Step&& step)
    {
        const rt::Charging charging(tally_);
        step();
    }
    /// Charges a step that was measured elsewhere.
    void charge(rt::Milliseconds time) { tally_->add(time); }
    /// The content is being put on the screen as `shown`: from now on what its steps and its painting take counts too,
    /// beside all that was counted so far.
    void showing(rt::Node& shown) { shown.setTally(tally_); }

    const std::string name;

private:
    friend class ContentGuard;

    rt::Milliseconds taken() const { return tally_->total(); }

    std::function<bool()> shows_;
    rt::Callback<void(const std::string&)> giveUp_;
    std::shared_ptr<rt::Tally> tally_ = std::make_shared<rt::Tally>();
    /// When the guard first saw it shown.
    std::optional<rt::Milliseconds> shownSince_;
    bool judged_ = false;
    /// What it had taken when the present window of busyness began.
    rt::Milliseconds takenBeforeWindow_{0};
};

} // namespace host
