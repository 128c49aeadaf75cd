/*
 * Watches how much main-thread time pieces of content take, and tells a piece's owner to give it
 * up when it costs too much. Each `Watch` enters itself in a shared list, and a repeating timer
 * looks at that list while it has entries. A look first judges pieces that are new on screen by
 * the cost of their first showing, then judges the others by their share of a window without
 * input. Refused addresses are kept here too, with the line that says why.
 */
#include "host/core/ContentGuard.h"

#include "host/core/WrapperSlots.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

/// "7.2 s".
std::string seconds(rt::Milliseconds time)
{
    // Rounds to tenths: 7240 ms becomes 72.4, then 72, then 7.2.
    return rt::formatNumber(std::round(static_cast<double>(time.count()) / 100) / 10) + " s";
}

std::string percent(double share)
{
    return rt::formatNumber(std::round(share * 100)) + " %";
}

} // namespace

bool ContentGuard::shows(const rt::Node& node)
{
    // A node can be visible and still be off the stage, where it does not show. One hidden
    // ancestor is enough to hide it as well.
    if (!node.stage())
        return false;
    for (const rt::Node* link = &node; link; link = link->parent())
        if (!link->visible())
            return false;
    return true;
}

void ContentGuard::refuseFromNowOn(const std::string& address, std::string line)
{
    wrapper().ensure<ContentGuard>().refused_[address] = std::move(line);
}

std::optional<std::string> ContentGuard::refused(std::string_view address)
{
    // Asking does not create the guard; when there is none, nothing has been refused.
    if (const ContentGuard* guard = getInstance())
        if (const auto found = guard->refused_.find(address); found != guard->refused_.end())
            return found->second;
    return std::nullopt;
}

void ContentGuard::add(Watch& watch)
{
    // The list holds plain pointers, so a watch must stay at its address until its destructor
    // takes it out.
    watches_.push_back(&watch);
    if (!looking_.running())
        looking_.repeat(PERIOD, [this] { look(); });
}

void ContentGuard::remove(Watch& watch)
{
    std::erase(watches_, &watch);
    // What it cost in the present window is nobody else's.
    if (std::ranges::count(windowShows_, &watch) > 0)
        windowShows_.clear();
    if (watches_.empty())
        looking_.stop();
}

void ContentGuard::look()
{
    // After a piece has been given up, the second judgement waits for the next look.
    if (!judgeFirstShowings())
        judgeBusyness();
}

/// A piece is judged once it has shown for a whole period, so that its first frame has been painted, even if it has
/// been hidden again since.
bool ContentGuard::judgeFirstShowings()
{
    const rt::Milliseconds now = rt::clock().now();
    for (Watch* watch : watches_) {
        if (watch->judged_)
            continue;
        if (!watch->shownSince_) {
            if (watch->shows_())
                watch->shownSince_ = now;
            continue;
        }
        if (now - *watch->shownSince_ < PERIOD)
            continue;
        // Set before the callback, which may destroy the watch; it also means that a first showing
        // is judged only once.
        watch->judged_ = true;
        const rt::Milliseconds taken = watch->taken();
        const std::string cost =
            watch->name + " took " + seconds(taken) + " of the main thread to be read and first shown";
        if (taken > FIRST_SHOWING) {
            watch->giveUp_(cost + ", past " + seconds(FIRST_SHOWING));
            // The callback may have removed watches from the list, so the loop must not go on.
            return true;
        }
        rt::trace(cost);
    }
    return false;
}

/// Each piece that shows is judged by its own share of the window, which ends whenever what shows changes, or somebody
/// touches the program.
void ContentGuard::judgeBusyness()
{
    std::vector<const Watch*> shown;
    for (const Watch* watch : watches_)
        if (watch->judged_ && watch->shows_())
            shown.push_back(watch);

    const rt::Milliseconds now = rt::clock().now();
    const bool touched = rt::stage().input().lastInput() >= windowStart_;
    // `shown` is built in the order of `watches_`, so the two lists are equal only when the same
    // pieces show.
    if (shown.empty() || shown != windowShows_ || touched) {
        beginWindow(std::move(shown));
        return;
    }
    const rt::Milliseconds length = now - windowStart_;
    if (length < BUSY_WINDOW)
        return;
    const auto share = [&](const Watch* watch) {
        // Only time spent since the window began counts: 5 s more in a window of 20 s is a share
        // of 0.25.
        return static_cast<double>((watch->taken() - watch->takenBeforeWindow_).count()) /
               static_cast<double>(length.count());
    };
    const auto cost = [&](const Watch* watch) {
        return watch->name + " kept the main thread " + percent(share(watch)) + " busy for " + seconds(length) +
               " while nobody touched the program";
    };
    const Watch* dearest = *std::ranges::max_element(shown, {}, share);
    // Only the dearest piece can be given up in one look. If it keeps within the limit so do the
    // others, and all are traced before a new window starts.
    if (share(dearest) <= BUSY_SHARE) {
        for (const Watch* watch : shown)
            rt::trace(cost(watch));
        beginWindow(std::move(shown));
        return;
    }
    const std::string line = cost(dearest) + ", past " + percent(BUSY_SHARE);
    // The line is ready and the window emptied before the callback, which may destroy `dearest`.
    // The remaining pieces then start a new window at the next look.
    beginWindow({});
    dearest->giveUp_(line);
}

void ContentGuard::beginWindow(std::vector<const Watch*> shown)
{
    windowStart_ = rt::clock().now();
    // Every watch gets a new starting point, including hidden ones.
    for (Watch* watch : watches_)
        watch->takenBeforeWindow_ = watch->taken();
    windowShows_ = std::move(shown);
}

ContentGuard::Watch::Watch(std::string name, std::function<bool()> shows, rt::Callback<void(const std::string&)> giveUp)
    : name(std::move(name)), shows_(std::move(shows)), giveUp_(std::move(giveUp))
{
    wrapper().ensure<ContentGuard>().add(*this);
}

ContentGuard::Watch::~Watch()
{
    // The guard may be gone before its watches, and then there is no list to leave.
    if (ContentGuard* guard = getInstance())
        guard->remove(*this);
}

} // namespace host
