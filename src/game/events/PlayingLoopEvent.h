/*
 * Names event types for the board's loop, apart from the navigation requests in GameShellEvents.
 * Several constants have the same name in both classes, but they are typed by their own class and
 * their texts have different prefixes, so a listener for one does not stand in for the other.
 */
#pragma once

#include "game/events/BusEvent.h"

namespace game {

/// A request to the board's play loop.
class PlayingLoopEvent : public BusEvent<PlayingLoopEvent>
{
public:
    using BusEvent::BusEvent;

    static constexpr Type SETUP_NEW_GAME{"PlayingLoopEvent.SETUP_NEW_GAME"};

    /// Reserved.
    static constexpr Type GO_GAME_OVER{"PlayingLoopEvent.GO_GAME_OVER"};
    static constexpr Type GO_NEXT_LEVEL{"PlayingLoopEvent.GO_NEXT_LEVEL"};
    static constexpr Type RENDER_SCREEN{"PlayingLoopEvent.RENDER_SCREEN"};
    static constexpr Type TOGGLE_STATS{"PlayingLoopEvent.TOGGLE_STATS"};
    // DisplayManager opens a level on GameShellEvents::GO_GAME_SCREEN, not on this type. The same
    // holds for the other navigation names that both classes have.
    static constexpr Type GO_GAME_SCREEN{"PlayingLoopEvent.GO_GAME_SCREEN"};
    static constexpr Type GO_HELP_SCREEN{"PlayingLoopEvent.GO_HELP_SCREEN"};
    // The text reads GO_GAME_MAIN_MENU, so a search by text must use that and not the constant's
    // name.
    static constexpr Type GO_MAIN_MENU{"PlayingLoopEvent.GO_GAME_MAIN_MENU"};
    static constexpr Type GO_DOWNLOAD_SCREEN{"PlayingLoopEvent.GO_DOWNLOAD_SCREEN"};
    static constexpr Type GO_GAME_COMPLETE{"PlayingLoopEvent.GO_GAME_COMPLETE"};
    static constexpr Type GO_LEVEL_COMPLETE{"PlayingLoopEvent.GO_LEVEL_COMPLETE"};
    static constexpr Type INIT{"PlayingLoopEvent.INIT"};
    static constexpr Type EXECUTE_PLAYING_FUNCTIONS{"PlayingLoopEvent.EXECUTE_PLAYING_FUNCTIONS"};
    static constexpr Type MANAGE_ENEMIES{"PlayingLoopEvent.MANAGE_ENEMIES"};
    static constexpr Type MANAGE_DINO{"PlayingLoopEvent.MANAGE_DINO"};
    static constexpr Type MANAGE_PLAYER{"PlayingLoopEvent.MANAGE_PLAYER"};
    static constexpr Type MANAGE_ITEMS{"PlayingLoopEvent.MANAGE_ITEMS"};
    static constexpr Type PLAYER_LOSES_LIFE{"PlayingLoopEvent.PLAYER_LOSES_LIFE"};
    // Here too the text differs from the constant's name: it has GAME_ before INTRO.
    static constexpr Type SHOW_INTRO_MOVIE{"PlayingLoopEvent.SHOW_GAME_INTRO_MOVIE"};
    static constexpr Type INTRO_MOVIE_OVER{"PlayingLoopEvent.INTRO_MOVIE_OVER"};
    static constexpr Type DISPLAY_LEVEL_COMPLETE{"PlayingLoopEvent.DISPLAY_LEVEL_COMPLETE"};
    static constexpr Type DISPLAY_GAME_COMPLETE{"PlayingLoopEvent.DISPLAY_GAME_COMPLETE"};
    static constexpr Type GO_HIGHSCORES{"PlayingLoopEvent.GO_HIGHSCORES"};
    static constexpr Type GO_MEDALS{"PlayingLoopEvent.GO_MEDALS"};
    static constexpr Type SHOW_LEVEL_CHOOSER{"PlayingLoopEvent.SHOW_LEVEL_CHOOSER"};
    static constexpr Type SUBMIT_SCORE{"PlayingLoopEvent.SUBMIT_SCORE"};
};

} // namespace game
