/*
 * Drives the game with random deeds, and can lead it back to a known button. Each call of act
 * draws a deed by weight, runs it and lets a little virtual time pass. Deeds that need a button
 * take a fresh look at the stage, which also adds to the names seen so far. The deeds let time
 * pass through wait, which counts it in elapsed; elapsed and silentUntil_ together decide when
 * replies of the server may come in.
 */
#include "Monkey.h"

#include "game/support/BoardPlayer.h"
#include "game/utils/Levels.h"
#include "host/core/ALSettings.h"
#include "runtime/device/Application.h"
#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <array>

namespace test {
namespace {

using rt::Key;
using rt::Value;

/// What closes or leaves something, the frontmost kind first.
constexpr const char* WAYS_OUT[] = {"resumeOverlay", "skipBtn",        "btn_closeFailure", "btn_closeConfirmation",
                                    "btn_cancel",    "noThanksButton", "noThanksButton2",  "btn_noThanks",
                                    "videoFail",     "close",          "moreGames",        "noQuit",
                                    "yes",           "homeBtn",        "btn_showpage_1"};
constexpr int PATIENCE_SECONDS = 60;

// The first entry has a special place: askHost takes it one time in four before it draws from the
// whole table.
const std::pair<const char*, Value::List> HOST_CALLS[] = {
    {"requestRewardedVideo", {}},
    {"requestRewardedVideoFiltered", {}},
    {"customOptIn", {true}},
    {"showCurrencyOffer", {}},
    {"showAdvertisement", {"anywhere"}},
    {"showAchievements", {}},
    {"shareText", {"Title", "Text"}},
    {"coinsInit", {"app", 1}},
    {"coinsGrant", {"gold", 5, "reason", "trigger"}},
    {"gamedataSubscribeEmail", {"robin@games.example"}},
    {"isPackageInstalled", {"com.example.other"}},
    {"onOpenAppPurchasePage", {"seekmoor"}},
    {"showMorePocketChangeGames", {}},
};

} // namespace

// A template because callers pass both C strings and built std::string names. The order of the
// names is their priority, and at most one click is made.
template <class Names>
bool Monkey::clickFirst(const Sight& sight, const Names& names)
{
    for (const auto& name : names) {
        if (const auto point = sight.reach(name)) {
            app_.click(*point);
            return true;
        }
    }
    return false;
}

void Monkey::act()
{
    struct Deed
    {
        int weight;
        std::function<void(Monkey&)> run;
    };
    // The weights add up to 100, the number of values that act can roll. Whoever changes one has
    // to take the difference from another, or the search in act may run past the end or never get
    // to the last deeds.
    static const Deed DEEDS[] = {
        {36, &Monkey::pressButton},
        {8,
         [](Monkey& self) {
             self.play(self.dice_.oneOf({1, 10, 100}));
         }},
        {1, &Monkey::playLatestLevel},
        {6, [](Monkey& self) { self.app_.click(self.anywhere()); }},
        {8, &Monkey::drag},
        {4, &Monkey::pressKey},
        {3, [](Monkey& self) { self.app_.pressKey(Key::Back); }},
        {2, &Monkey::resize},
        {3, &Monkey::leaveOrReturn},
        {1, &Monkey::invoke},
        {6, &Monkey::browse},
        {9, &Monkey::askHost},
        {6, [](Monkey& self) { self.app_.raiseStrayEvent(self.dice_); }},
        {2, &Monkey::upsetSurroundings},
        {2, [](Monkey&) { rt::stage().snapshot(); }},
        {3, [](Monkey& self) { self.wait(12s); }},
    };
    int roll = static_cast<int>(dice_.below(100));
    // Takes each weight off the roll until it falls below zero. A roll of 40 leaves 4 after the
    // first deed and -4 after the second, so play runs; only a roll of 44 gets to playLatestLevel.
    std::ranges::find_if(DEEDS, [&](const Deed& deed) { return (roll -= deed.weight) < 0; })->run(*this);
    // Zero is listed twice, so that the next deed often comes before the application has had any
    // time to react.
    wait(dice_.oneOf({0ms, 0ms, 20ms, 100ms, 300ms, 1000ms, 3000ms}));
}

void Monkey::wait(rt::Milliseconds time)
{
    app_.advance(time);
    elapsed += time;
    // During a silence no die is rolled and nothing is settled. After it, about one wait in six
    // settles, so replies still come late and at odd moments.
    if (elapsed >= silentUntil_ && dice_.oneIn(6))
        app_.settle();
}

Sight Monkey::look()
{
    Sight sight(app_);
    seen.insert(sight.names.begin(), sight.names.end());
    return sight;
}

rt::Point Monkey::anywhere()
{
    // Points may lie up to 40 outside the stage on each side: for a width of 1024, x runs from -40
    // to 1064.
    constexpr double BEYOND = 40;
    const rt::Size size = rt::stage().size();
    return {dice_.upTo(size.width + 2 * BEYOND) - BEYOND, dice_.upTo(size.height + 2 * BEYOND) - BEYOND};
}

/// Half the time the one that it has pressed least, which leads it into every corner.
void Monkey::pressButton()
{
    const Sight sight = look();
    if (sight.buttons.empty())
        return;
    // A name that has not been pressed yet gets a count of 0 here, and so comes before those that
    // have.
    const auto timesPressed = [this](const auto& button) { return presses_[button.first]; };
    const auto& [name, point] =
        dice_.oneIn(2) ? dice_.among(sight.buttons) : *std::ranges::min_element(sight.buttons, {}, timesPressed);
    // Counted before the quit buttons are passed over. Otherwise an unpressed quit button would
    // stay the least pressed one and be chosen again and again.
    ++presses_[name];
    // A run that keeps ending gets nowhere.
    if ((name == "yesQuit" || name == "btn_quit") && !dice_.oneIn(8))
        return;
    // A second click goes to the same point, even if the first one has put something else there.
    for (int clicks = dice_.oneIn(8) ? 2 : 1; clicks > 0; --clicks)
        app_.click(point);
}

/// Each part may be missing, so that other deeds come in the middle of a drag.
void Monkey::drag()
{
    const rt::Point from = anywhere();
    // Three times in four the drag is short, at most 80 away in each direction; otherwise it may
    // cross the whole stage.
    const rt::Point to =
        dice_.oneIn(4) ? anywhere() : rt::Point{from.x + dice_.upTo(160) - 80, from.y + dice_.upTo(160) - 80};
    if (!dice_.oneIn(5))
        app_.press(from);
    app_.moveTo(to);
    if (!dice_.oneIn(3))
        app_.release(to);
    if (dice_.oneIn(5))
        rt::stage().input().pointerLeave();
    else if (dice_.oneIn(5))
        rt::stage().input().wheel(to, dice_.upTo(10) - 5);
}

/// Real moves for a while, which may end anywhere in a cascade or in a level's completion.
void Monkey::play(int tries)
{
    // Checked anew before each try, since a move or a wait can end the level, leave the screen or
    // exit the application.
    for (; tries > 0 && app_.isShown("HUD") && !app_.exitStatus; --tries) {
        BoardPlayer player(app_, dice_.below(1000));
        if (!player.controller().gameIsRunning || rt::scheduler().frameRate() == 0)
            return;
        if (player.controller().gameState() == game::settings::GS_PLAYING) {
            player.tryMove();
            // A move that leaves the state at GS_PLAYING ends the play here. The HUD is asked
            // about first, so that the controller is not consulted once the screen has gone.
            if (!app_.isShown("HUD") || player.controller().gameState() == game::settings::GS_PLAYING)
                return;
        }
        // Also passes the time while the game is in some other state; such a round uses up a try
        // without making a move.
        wait(400ms);
    }
}

/// Left to chance, the way from the menu to a level's end would nearly always be interrupted.
void Monkey::playLatestLevel()
{
    app_.setActive(true);
    for (int second = 0; second < 12; ++second) {
        const Sight sight = look();
        // Counts down, so the first button that can be reached belongs to the highest level on
        // offer.
        for (int level = game::LEVEL_COUNT; level > 0; --level) {
            if (!clickFirst(sight, std::array{"levelButton" + std::to_string(level)}))
                continue;
            wait(2s);
            clickFirst(look(), std::array{"firstPlayHelp"});
            // A bound rather than a goal: 2000 tries of 400 ms are 800 seconds of waiting at most,
            // and play mostly stops by its own checks.
            play(2000);
            // Looks once a second for up to 19 seconds, so that what appears for a short time
            // after the level gets into seen.
            for (std::size_t seconds = dice_.below(20); seconds > 0; --seconds) {
                wait(1s);
                look();
            }
            return;
        }
        if (!clickFirst(sight, std::array{"btn_loadgame_game", "playGameBtn"}))
            clickFirst(sight, WAYS_OUT);
        wait(1s);
    }
}

void Monkey::pressKey()
{
    app_.pressKey(dice_.oneOf({Key::Backspace, Key::Delete, Key::Enter, Key::Left, Key::Right, Key::Home, Key::End,
                               Key::SelectAll, Key::Copy, Key::Cut, Key::Paste}));
    // The last text has a character outside the basic plane, which takes four bytes in UTF-8 and
    // two units in UTF-16.
    app_.type(dice_.oneOf({"", "a", "Robin ", "\u00E9\U0001F40C"}));
}

void Monkey::resize()
{
    app_.resizeWindow(dice_.oneIn(2) ? rt::Size{1024, 600} : rt::Size{dice_.upTo(1900), dice_.upTo(1100)});
}

void Monkey::leaveOrReturn()
{
    app_.setActive(!rt::application().active());
    // One time in four the new state stays, so later deeds may meet an inactive application.
    if (!dice_.oneIn(4)) {
        wait(dice_.oneOf({0ms, 100ms, 3000ms}));
        app_.setActive(true);
    }
}

void Monkey::invoke()
{
    const char* argument = dice_.oneOf({"onOfferCompleted", "onOfferCancelled", "onNoContentAvailable", "games://x"});
    // Sends the same argument zero, one or two times, so handlers also meet an empty list.
    rt::application().dispatchEvent(rt::InvokeEvent(std::vector<std::string>(dice_.below(3), argument)));
}

void Monkey::browse()
{
    if (app_.web.pages.empty())
        return;
    const ScriptedWeb::Page& page = *dice_.among(app_.web.pages);
    // Copies, since a handler may close the page.
    const rt::WebViewHandlers handlers = page.handlers;
    // Drawn before any handler runs, while the page is sure to be there to give its address.
    const auto link = dice_.oneOf<std::string>({page.url, "http://wrapper.close/", "https://store.example/a?b=c",
                                                "market://details?id=a", "file:///", "about:blank", ""});
    if (dice_.oneIn(2))
        handlers.onLoaded();
    else if (dice_.oneIn(4))
        handlers.onError("the page is upset");
    else
        handlers.allowNavigation(link);
}

void Monkey::askHost()
{
    // Between launch and the loading of a game there may be nothing to ask yet.
    if (!app_.application().controller() || !app_.container().apiProxy)
        return;
    host::GameWrapper& container = app_.container();
    // With 13 entries, the first one comes up in 1/4 + 3/4 * 1/13 of the calls, about 31 percent.
    const auto& [method, arguments] = dice_.oneIn(4) ? HOST_CALLS[0] : dice_.among(HOST_CALLS);
    try {
        if (dice_.oneIn(2))
            container.methods.call("isRewardedVideoAvailable", {dice_.oneOf({"success", "helper", "neutral"})});
        container.methods.call(method, arguments);
    } catch (const std::runtime_error&) {
        // An SDK has failed. A game's client catches that and writes it to the log.
    }
}

void Monkey::upsetSurroundings()
{
    // While a silence lasts the server keeps its present replies. Otherwise requests under way are
    // settled first, so that they are answered by the old replies and not by the new ones.
    if (elapsed >= silentUntil_) {
        app_.settle();
        app_.upsetServer(dice_);
        // If 60 s is drawn at an elapsed time of 100 s, wait settles nothing before 160 s.
        silentUntil_ = elapsed + dice_.oneOf({0s, 0s, 5s, 60s});
    }
    app_.upsetPhone(dice_);
}

bool Monkey::findWayTo(std::string_view button)
{
    app_.setActive(true);
    // Each round makes at most one attempt to get out and then waits a second, so that its effect
    // is there for the next look.
    for (int second = 0; second < PATIENCE_SECONDS && !app_.exitStatus; ++second) {
        const Sight sight = look();
        const bool running = rt::scheduler().frameRate() > 0;
        // The button must be usable, not just shown: frames have to run, and no web page may be
        // visible, even one that leaves the button free.
        if (running && sight.reach(button) && std::ranges::none_of(app_.web.pages, &ScriptedWeb::Page::visible))
            return true;
        // Now and then the back key in any case, for what a button below it cannot close.
        if (second % 4 == 3 || !clickFirst(sight, WAYS_OUT)) {
            // One channel's SDK takes the back key, which leaves the page's own link and the game's quit button.
            if (!host::ALSettings::has("hua"))
                app_.pressKey(Key::Back);
            else if (sight.names.contains("moreGames") && !app_.web.pages.empty())
                rt::WebViewHandlers(app_.web.pages.back()->handlers).allowNavigation("http://wrapper.close/");
            else if (button != "playGameBtn" && clickFirst(sight, std::array{"quitGameBtn"}))
                clickFirst(look(), std::array{"yesQuit"});
        }
        wait(1s);
    }
    // Running out of patience gives false, but an exit during the last round still counts as a way
    // out.
    return app_.exitStatus.has_value();
}

} // namespace test
