/*
 * Turns button presses from the bus into actions. BtnClass announces a press under the button's
 * instance name, btnDownHandler looks that name up in BUTTON_ACTIONS, and the entry either
 * broadcasts a request for a screen or calls the host, a link or a level start directly. The
 * handler needs nothing from the menu object except the subscription that keeps it listening.
 */
#include "game/gameshell/screens/MainMenu.h"

#include "game/events/Broadcaster.h"
#include "game/events/ButtonEvent.h"
#include "game/events/GameShellEvents.h"
#include "game/events/GeneralEvents.h"
#include "game/gameshell/StartLevel.h"
#include "game/gameshell/screens/StudioPages.h"
#include "game/qfgameapi/QFGameAPI.h"
#include "game/utils/Levels.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"
#include "runtime/device/System.h"

namespace game {

namespace {

/// The first level of the second half. Going on into it is greeted like a medal, once.
constexpr int JOURNEY_LEVEL = 81;

void continueToNextLevel()
{
    // A saved level below 1, or one from LEVEL_COUNT on, has no next level to start, so the player
    // chooses one instead.
    const int lastLevel = savedData().getInteger(keys::LAST_LEVEL);
    if (lastLevel < 1 || lastLevel >= LEVEL_COUNT) {
        Broadcaster::broadcast(GameShellEvents::SHOW_LEVEL_CHOOSER);
        return;
    }
    const int level = lastLevel + 1;
    startLevel(level, [level] {
        // With 80 as the last level, level is 81 and the greeting is due. The flag is saved before
        // the broadcast, so continuing from 80 again stays quiet.
        if (level == JOURNEY_LEVEL && !savedData().getFlag(keys::JOURNEY_CONTINUED)) {
            savedData().setData(keys::JOURNEY_CONTINUED, true);
            Broadcaster::broadcast(GeneralEvents::SHOW_MEDALSNOTIFICATION);
        }
    });
}

void openPage(const std::string& url)
{
    if (!url.empty())
        rt::openLink(url);
}

struct ButtonAction
{
    std::string_view name;
    void (*run)();
};

// The names must match the instance names in the art, or a press finds no entry and is ignored.
// The lambdas capture nothing, which lets them convert to the plain function pointers of
// ButtonAction.
constexpr ButtonAction BUTTON_ACTIONS[] = {
    {"playGameBtn", [] { Broadcaster::broadcast(GameShellEvents::SHOW_LEVEL_CHOOSER); }},
    {"helpBtn", [] { Broadcaster::broadcast(GameShellEvents::GO_HELP_SCREEN); }},
    {"medalsBtn", [] { Broadcaster::broadcast(GameShellEvents::GO_MEDALS_SCREEN); }},
    {"highscoreBtn", [] { Broadcaster::broadcast(GameShellEvents::GO_HIGHSCORES); }},
    {"creditsBtn", [] { Broadcaster::broadcast(GameShellEvents::GO_CREDITS_SCREEN); }},
    {"quitGameBtn", [] { Broadcaster::broadcast(GeneralEvents::SHOW_QUIT_MSG); }},
    {"moreGamesBtn", [] { QFGameAPI::showMoreGames(); }},
    {"moreGamesBtn2", [] { QFGameAPI::showMoreGames(); }},
    {"continueBtn", continueToNextLevel},
    {"visitSiteBtn", [] { openPage(studio::webPage()); }},
    {"visitSiteBtn2", [] { openPage(studio::socialPage()); }},
};

void btnDownHandler(const ButtonEvent& event)
{
    // The names in the table are all different, so a press runs one action at most.
    for (const ButtonAction& action : BUTTON_ACTIONS) {
        if (action.name == event.data.name)
            action.run();
    }
}

} // namespace

MainMenu::MainMenu(const rt::Blueprint& blueprint)
    : Clip(blueprint), presses_(Broadcaster::addEventListener(ButtonEvent::DOWN, btnDownHandler))
{
    restart();
}

void MainMenu::restart()
{
    child("highscoreBtn").setVisible(QFGameAPI::config().showLeaderboardButtons);
    child("moreGamesBtn").setVisible(QFGameAPI::config().showMoreGamesButtons);
}

} // namespace game
