#pragma once

#include "runtime/events/Event.h"

namespace game {

/// How a level ended.
struct LevelResult
{
    int levelNum = 0;
    int starNum = 0;
};

/// Requests to the display manager, most of them for a screen.
class GameShellEvents : public rt::Event
{
public:
    using Type = rt::EventType<GameShellEvents>;

    static constexpr Type GO_MAIN_MENU{"GameShellEvents.GO_MAIN_MENU"};
    static constexpr Type SHOW_LEVEL_CHOOSER{"GameShellEvents.SHOW_LEVEL_CHOOSER"};
    /// Starts the level that `CoreDataManager::startOnLevel` names.
    static constexpr Type GO_GAME_SCREEN{"GameShellEvents.GO_GAME_SCREEN"};
    static constexpr Type GO_HELP_SCREEN{"GameShellEvents.GO_HELP_SCREEN"};
    static constexpr Type GO_MEDALS_SCREEN{"GameShellEvents.GO_MEDALS_SCREEN"};
    static constexpr Type GO_CREDITS_SCREEN{"GameShellEvents.GO_CREDITS_SCREEN"};
    static constexpr Type GO_HIGHSCORES{"GameShellEvents.GO_HIGHSCORES"};
    /// The level's target is reached. The only type that carries `data`.
    static constexpr Type SHOW_LEVEL_COMPLETE_MESSAGE{"GameShellEvents.SHOW_LEVEL_COMPLETE_MESSAGE"};
    static constexpr Type DISPLAY_LEVEL_COMPLETE{"GameShellEvents.DISPLAY_LEVEL_COMPLETE"};
    static constexpr Type DISPLAY_GAME_COMPLETE{"GameShellEvents.DISPLAY_GAME_COMPLETE"};
    /// The answer stands under the saved key `keys::REAL_MOUSE` by the time the broadcast returns.
    static constexpr Type GET_MOUSE_POSITION{"GameShellEvents.GET_MOUSE_POSITION"};

    explicit GameShellEvents(Type type, LevelResult result = {}) : Event(type), data(result) {}

    LevelResult data;
};

} // namespace game
