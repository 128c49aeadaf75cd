#pragma once

#include "Sight.h"

namespace test {

/// Does at random whatever a player, the window system, the SDKs and the web pages can do to the application.
///
/// Replies of the server come in only when it says so, with the virtual clock standing still. So a server can stay
/// silent for any length of virtual time, and a seed plays out alike however long the real requests take.
class Monkey
{
public:
    Monkey(Showcase& app, Dice& dice) : app_(app), dice_(dice) {}

    /// One thing, and a little time after it. The application must not have exited.
    void act();
    /// The same for what a player does with the pointer alone.
    void pressButton();
    void wait(rt::Milliseconds time);

    /// Backs out of whatever is shown, as a player would. False when that never leads to a usable `button`, or an exit.
    bool findWayTo(std::string_view button);

    rt::Milliseconds elapsed{0};
    /// The names of all nodes that have been shown.
    std::set<std::string> seen;

private:
    Sight look();
    rt::Point anywhere();
    /// Clicks the first of these that can be reached. False when none can.
    template <class Names>
    bool clickFirst(const Sight& sight, const Names& names);

    void drag();
    void play(int tries);
    void playLatestLevel();
    void pressKey();
    void resize();
    void leaveOrReturn();
    void invoke();
    void browse();
    /// One of the requests that other games make, and this one does not.
    void askHost();
    void upsetSurroundings();

    Showcase& app_;
    Dice& dice_;
    std::map<std::string, int> presses_;
    rt::Milliseconds silentUntil_{0};
};

} // namespace test
