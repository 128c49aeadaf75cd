#pragma once

#include "game/events/ButtonEvent.h"
#include "game/events/GameShellEvents.h"
#include "game/gameshell/Soundtrack.h"
#include "runtime/base/Singleton.h"
#include "runtime/display/Clip.h"

namespace game {

class BaseControls;
class GameClip;
class GameCompleteScreen;
class LevelCompleteMessage;
class MainMenu;

/// The screen switcher. It answers the bus's navigation events by moving screens, each made only once, in and out of
/// its layers, and tells the host where the player is.
class DisplayManager : public rt::Container, public rt::Singleton<DisplayManager>
{
public:
    DisplayManager();

private:
    void listen();
    void makeScreens();

    void hideScreens();
    void goMainMenu();
    void goLevelChooser();
    void goHelpScreen() { goScreen(helpScreen_); }
    void goMedalsScreen() { goScreen(medalsScreen_); }
    void goCreditsScreen() { goScreen(creditsScreen_); }
    void goScreen(std::shared_ptr<rt::Clip> screen);
    void goGame();
    void displayLevelCompleteMsg(const LevelData& result);
    void goLevelComplete();
    void goGameComplete();
    void showOverBoard(std::shared_ptr<rt::Clip> screen);

    void getMousePosition() const;
    void btnDownHandler(const ButtonEvent& event);
    void onGamePausing();
    void onGameResumed();
    bool boardAwaitsMove() const;
    /// Builds the board while the chooser stands still, so that the first level opens as fast as any screen.
    void prepareGame();

    /// From bottom to top. This game puts nothing into the third and fourth.
    std::shared_ptr<rt::Container> sprite_GameHolder_ = add<rt::Container>();
    std::shared_ptr<rt::Container> sprite_MenuHolder_ = add<rt::Container>();
    std::shared_ptr<rt::Container> sprite_Transitions_ = add<rt::Container>();
    std::shared_ptr<rt::Container> sprite_StatsSprite_ = add<rt::Container>();
    std::shared_ptr<BaseControls> controls_;

    std::shared_ptr<MainMenu> mainMenu_;
    std::shared_ptr<rt::Clip> helpScreen_;
    std::shared_ptr<rt::Clip> medalsScreen_;
    std::shared_ptr<rt::Clip> highscoreScreen_;
    std::shared_ptr<rt::Clip> levelChooser_;
    std::shared_ptr<rt::Clip> creditsScreen_;
    std::shared_ptr<LevelCompleteMessage> levelCompleteMsg_;
    /// These three are made when they are first needed.
    std::shared_ptr<GameClip> gameClip_;
    std::shared_ptr<rt::Clip> levelCompleteScreen_;
    std::shared_ptr<GameCompleteScreen> gameCompleteScreen_;

    Soundtrack soundtrack_;
    /// The level that was started last has been won.
    bool showLevelCompleteMsg_ = false;
    rt::Subscription preparing_;
    rt::Subscriptions subscriptions_;
};

} // namespace game
