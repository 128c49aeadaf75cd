/*
 * Turns navigation events into changes of what stands in two layers: the board in the lower, menus
 * and messages in the upper. The constructor subscribes first and then makes the screens, while
 * the board and the two completion screens wait until they are needed. Full changes of screen go
 * through HIDE_SCREENS, which comes back to hideScreens and empties both layers, whereas the
 * completion screens replace only the upper layer. The flag showLevelCompleteMsg_ and the contents
 * of the board layer together decide whether a pause by the host touches the board's timer.
 */
#include "game/gameshell/DisplayManager.h"

#include "game/board/DataManager.h"
#include "game/board/GameClip.h"
#include "game/events/Broadcaster.h"
#include "game/events/GeneralEvents.h"
#include "game/gameshell/Sounds.h"
#include "game/gameshell/screens/CompletionScreens.h"
#include "game/gameshell/screens/LevelCompleteMessage.h"
#include "game/gameshell/screens/MainMenu.h"
#include "game/gameshell/ui/BaseControls.h"
#include "game/qfgameapi/QFGameAPI.h"
#include "game/utils/CoreDataManager.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/ModuleEntry.h"
#include "runtime/time/Scheduler.h"

namespace game {

namespace {

constexpr rt::Point CONTROLS_POSITION{20, 20};
/// How long the chooser shows before the board is built behind it: long enough for the chooser to be painted and
/// at rest, short enough to come before almost any choice.
constexpr rt::Milliseconds PREPARE_GAME_DELAY{500};

// The module's design area with its corner at the origin. It clips the board layer, and its centre
// is where the level message pops up.
rt::Rect designScreen()
{
    const rt::Size size = rt::thisModule().manifest().size;
    return {0, 0, size.width, size.height};
}

/// Every second completion brings an advert. The count is saved, so the rhythm carries over from run to run.
void countTowardsAdvert()
{
    // Counts down between 1 and 0. With 1 saved, a completion saves 0 and shows nothing; with 0
    // saved, the next one saves 1 and shows the advert.
    const int completionsLeft = savedData().getInteger(keys::AD_COUNTER);
    savedData().setData(keys::AD_COUNTER, completionsLeft == 0 ? 1 : completionsLeft - 1);
    if (completionsLeft == 0)
        QFGameAPI::show3rdPartyAd("AD ALL 2 LEVEL - COMPLETE");
}

/// The host shows its leaderboard over the present screen.
void goHighscoreScreen()
{
    QFGameAPI::displayScoreboard(LEADERBOARD_ID);
}

} // namespace

DisplayManager::DisplayManager()
{
    sprite_StatsSprite_->setVisible(false);
    // In this order, so that a screen hears its own event only after it has been put on display.
    listen();
    makeScreens();
    sprite_GameHolder_->setClipRect(designScreen());
}

// The listeners capture `this`, so their handles are kept in a member and not dropped at the end
// of the method.
void DisplayManager::listen()
{
    subscriptions_ += QFGameAPI::addEventListener(QFGameEvent::GAME_PAUSING, [this] { onGamePausing(); });
    subscriptions_ += QFGameAPI::addEventListener(QFGameEvent::GAME_RESUMED, [this] { onGameResumed(); });

    // Both parameters are `auto` because each event class has its own Type, and the listeners
    // differ too: some take the event, others nothing.
    const auto on = [this](auto type, auto listener) {
        subscriptions_ += Broadcaster::addEventListener(type, std::move(listener));
    };
    on(GameShellEvents::GO_MAIN_MENU, [this] { goMainMenu(); });
    on(GameShellEvents::SHOW_LEVEL_CHOOSER, [this] { goLevelChooser(); });
    on(GameShellEvents::GO_GAME_SCREEN, [this] { goGame(); });
    on(GameShellEvents::SHOW_LEVEL_COMPLETE_MESSAGE,
       [this](const GameShellEvents& event) { displayLevelCompleteMsg(event.data); });
    on(GameShellEvents::DISPLAY_LEVEL_COMPLETE, [this] { goLevelComplete(); });
    on(GameShellEvents::DISPLAY_GAME_COMPLETE, [this] { goGameComplete(); });
    on(GameShellEvents::GO_HELP_SCREEN, [this] { goHelpScreen(); });
    on(GameShellEvents::GO_MEDALS_SCREEN, [this] { goMedalsScreen(); });
    on(GameShellEvents::GO_CREDITS_SCREEN, [this] { goCreditsScreen(); });
    on(GameShellEvents::GO_HIGHSCORES, goHighscoreScreen);
    on(GameShellEvents::GET_MOUSE_POSITION, [this] { getMousePosition(); });
    on(GeneralEvents::HIDE_SCREENS, [this] { hideScreens(); });
    on(ButtonEvent::DOWN, [this](const ButtonEvent& event) { btnDownHandler(event); });
}

void DisplayManager::makeScreens()
{
    rt::Domain& module = rt::thisModule();
    mainMenu_ = module.create<MainMenu>("mainMenuScreen");
    helpScreen_ = module.create("helpScreen");
    medalsScreen_ = module.create("medalsScreen");
    highscoreScreen_ = module.create("highscoreScreen");
    levelChooser_ = module.create("levelChooserScreen");
    creditsScreen_ = module.create("creditsScreen");
    levelCompleteMsg_ = module.create<LevelCompleteMessage>("levelCompleteMsgClip");
    // The controls go straight into the manager and not into a layer, so hideScreens never removes
    // them.
    controls_ = module.create<BaseControls>("baseControls");
    controls_->setPosition(CONTROLS_POSITION.x, CONTROLS_POSITION.y);
    addChild(controls_);
}

void DisplayManager::hideScreens()
{
    // Without this, leaving the chooser within the 500 ms delay would still build the board behind
    // another screen.
    preparing_.cancel();
    sprite_MenuHolder_->removeChildren();
    sprite_GameHolder_->removeChildren();
}

void DisplayManager::goMainMenu()
{
    Broadcaster::broadcast(GeneralEvents::CHANGE_STATE_MENU);
    hideScreens();
    soundtrack_.playMenuMusic();
    Broadcaster::broadcast(GeneralEvents::EVAL_SOUND);
    Broadcaster::broadcast(GeneralEvents::HIDE_HOME_BTN);
    // This runs hideScreens a second time through the manager's own listener, so the menu may be
    // added only after it.
    Broadcaster::broadcast(GeneralEvents::HIDE_SCREENS);
    sprite_MenuHolder_->addChild(mainMenu_);
    mainMenu_->restart();
    QFGameAPI::reportGameState(QFGameAPI::GAMESTATE_MAIN_MENU);
}

void DisplayManager::goLevelChooser()
{
    // This must come before the timer is set, because its HIDE_SCREENS broadcast cancels
    // `preparing_`.
    goScreen(levelChooser_);
    QFGameAPI::reportGameState(QFGameAPI::GAMESTATE_LEVEL_SELECT);
    if (!gameClip_)
        preparing_ = rt::scheduler().after(PREPARE_GAME_DELAY, [this] { prepareGame(); });
}

// Reached from the chooser's timer and from goGame, whichever comes first. The check keeps the
// clip single, while prepare() runs on each call, even for a board that exists already.
void DisplayManager::prepareGame()
{
    if (!gameClip_)
        gameClip_ = rt::thisModule().create<GameClip>("gamePlayClip");
    gameClip_->prepare();
}

void DisplayManager::goScreen(std::shared_ptr<rt::Clip> screen)
{
    Broadcaster::broadcast(GeneralEvents::CHANGE_STATE_MENU);
    Broadcaster::broadcast(GeneralEvents::SHOW_HOME_BTN);
    Broadcaster::broadcast(GeneralEvents::HIDE_SCREENS);
    sprite_MenuHolder_->addChild(std::move(screen));
}

void DisplayManager::goGame()
{
    Broadcaster::broadcast(GeneralEvents::CHANGE_STATE_PLAYING);
    // Cleared before the new level is set up, since boardAwaitsMove would otherwise go on treating
    // the level as won.
    showLevelCompleteMsg_ = false;
    soundtrack_.playLevelMusic();
    Broadcaster::broadcast(GeneralEvents::SHOW_HOME_BTN);
    Broadcaster::broadcast(GeneralEvents::HIDE_SCREEN_TRANSITION);
    Broadcaster::broadcast(GeneralEvents::HIDE_SCREENS);

    // A choice made 200 ms after the chooser opened has cancelled the timer through HIDE_SCREENS,
    // so the board is made here instead.
    prepareGame();
    // The level comes from CoreDataManager and not from the event, so a sender must set
    // startOnLevel before it sends GO_GAME_SCREEN, as startLevel does.
    gameClip_->initGameplay(CoreDataManager::getInstance()->startOnLevel);
    sprite_GameHolder_->addChild(gameClip_);
    rt::stage().input().setFocus(gameClip_.get());
    Broadcaster::broadcast(GeneralEvents::REVEAL_GAME_HUD);
    QFGameAPI::reportGameState(QFGameAPI::GAMESTATE_PLAYING);
}

void DisplayManager::displayLevelCompleteMsg(const LevelData& result)
{
    // Stays set through the completion screen as well, until goGame starts the next level.
    showLevelCompleteMsg_ = true;
    sprite_MenuHolder_->addChild(levelCompleteMsg_);
    levelCompleteMsg_->popUp(result, designScreen().center());
    soundtrack_.lowerForLevelEnd();
}

void DisplayManager::goLevelComplete()
{
    if (!levelCompleteScreen_)
        levelCompleteScreen_ = rt::thisModule().create("levelCompleteClip");
    // No restart() is needed here as in goGameComplete, because LevelCompleteScreen refreshes
    // itself on the same event.
    showOverBoard(levelCompleteScreen_);
    QFGameAPI::reportGameState(QFGameAPI::GAMESTATE_LEVEL_END);
    countTowardsAdvert();
}

void DisplayManager::goGameComplete()
{
    if (!gameCompleteScreen_)
        gameCompleteScreen_ = rt::thisModule().create<GameCompleteScreen>("gameCompleteClip");
    showOverBoard(gameCompleteScreen_);
    gameCompleteScreen_->restart();
    QFGameAPI::show3rdPartyAd("AD: GAME COMPLETE");
    QFGameAPI::reportGameState(QFGameAPI::GAMESTATE_GAME_END);
}

// Leaves out HIDE_SCREENS, unlike goScreen, so the board stays in its layer behind the new screen.
// Only the upper layer is emptied, which also takes away the level message.
void DisplayManager::showOverBoard(std::shared_ptr<rt::Clip> screen)
{
    Broadcaster::broadcast(GeneralEvents::CHANGE_STATE_MENU);
    Broadcaster::broadcast(GeneralEvents::SHOW_HOME_BTN);
    sprite_MenuHolder_->removeChildren();
    sprite_MenuHolder_->addChild(std::move(screen));
}

void DisplayManager::getMousePosition() const
{
    savedData().setPoint(keys::REAL_MOUSE, pointerPosition());
}

// Hears each button that is sent over the bus, so the click sounds for all of them, while only
// "mainMenuBtn" leads anywhere from here.
void DisplayManager::btnDownHandler(const ButtonEvent& event)
{
    playClick();
    if (event.data.name == "mainMenuBtn")
        Broadcaster::broadcast(GameShellEvents::GO_MAIN_MENU);
}

void DisplayManager::onGamePausing()
{
    // The same test guards the stop here and the start in onGameResumed. With the level message
    // up, for example, the timer is neither stopped nor started.
    if (boardAwaitsMove())
        DataManager::getInstance()->timerStop();
    soundtrack_.pause();
    rt::scheduler().setFrameRate(0);
}

void DisplayManager::onGameResumed()
{
    if (boardAwaitsMove())
        DataManager::getInstance()->timerStart();
    soundtrack_.resume();
    // Undoes the rate of 0 set in onGamePausing by reading the manifest again, so no earlier rate
    // has to be remembered.
    rt::scheduler().setFrameRate(rt::thisModule().manifest().frameRate);
}

/// A hint costs a star, so its timer may run only while the player is free to move.
bool DisplayManager::boardAwaitsMove() const
{
    // A filled board layer is not enough, because the board also lies behind the completion
    // screens. The flag rules those out, and the controls rule out an open question about leaving.
    return !sprite_GameHolder_->children().empty() && !showLevelCompleteMsg_ && !controls_->asksToLeaveLevel();
}

} // namespace game
