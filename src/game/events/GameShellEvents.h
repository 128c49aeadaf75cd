#pragma once

#include "game/events/BusEvent.h"

namespace game {

struct LevelData
{
    /// The level to start.
    int startOnLevel = 0;
    /// The level that was won, and how well.
    int levelNum = 0;
    int starNum = 0;
};

/// Requests to the display manager, most of them for a screen.
class GameShellEvents : public BusEvent<GameShellEvents, LevelData>
{
public:
    using BusEvent::BusEvent;

    static constexpr Type GO_MAIN_MENU{"GameShellEvents.GO_MAIN_MENU"};
    static constexpr Type SHOW_LEVEL_CHOOSER{"GameShellEvents.SHOW_LEVEL_CHOOSER"};
    /// Starts the level that `CoreDataManager::startOnLevel` names. `data` repeats it.
    static constexpr Type GO_GAME_SCREEN{"GameShellEvents.GO_GAME_SCREEN"};
    static constexpr Type GO_HELP_SCREEN{"GameShellEvents.GO_HELP_SCREEN"};
    static constexpr Type GO_MEDALS_SCREEN{"GameShellEvents.GO_MEDALS_SCREEN"};
    static constexpr Type GO_CREDITS_SCREEN{"GameShellEvents.GO_CREDITS_SCREEN"};
    static constexpr Type GO_HIGHSCORES{"GameShellEvents.GO_HIGHSCORES"};
    /// The level's target is reached. `data` has its number and stars.
    static constexpr Type SHOW_LEVEL_COMPLETE_MESSAGE{"GameShellEvents.SHOW_LEVEL_COMPLETE_MESSAGE"};
    static constexpr Type DISPLAY_LEVEL_COMPLETE{"GameShellEvents.DISPLAY_LEVEL_COMPLETE"};
    static constexpr Type DISPLAY_GAME_COMPLETE{"GameShellEvents.DISPLAY_GAME_COMPLETE"};
    /// The answer stands under the saved key `keys::REAL_MOUSE` by the time the broadcast returns.
    static constexpr Type GET_MOUSE_POSITION{"GameShellEvents.GET_MOUSE_POSITION"};

    /// Reserved.
    static constexpr Type GO_GAME_COMPLETE{"GameShellEvents.GO_GAME_COMPLETE"};
    static constexpr Type GO_GAME_OVER{"GameShellEvents.GO_GAME_OVER"};
    static constexpr Type OPEN_EXIT{"GameShellEvents.OPEN_EXIT"};
    static constexpr Type SET_LEVEL{"GameShellEvents.SET_LEVEL"};
    static constexpr Type EXPLOSION{"GameShellEvents.EXPLOSION"};
    static constexpr Type MEDAL_UNLOCKED{"GameShellEvents.MEDAL_UNLOCKED"};
};

} // namespace game
