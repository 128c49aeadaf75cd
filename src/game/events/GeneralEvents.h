/*
 * Names the notices that DisplayManager sends over Broadcaster as it moves from one screen to
 * another. Each constant is a Type made for GeneralEvents alone, so its C++ type differs from that
 * of the other event classes' constants, and its text starts with the class name. No Data is
 * chosen here, so an event carries a plain rt::Value, and DisplayManager sends these by type only.
 * Order matters at a change of screen: the state notice goes first, then HIDE_SCREENS, and only
 * then is the new screen added.
 */
#pragma once

#include "game/events/BusEvent.h"

namespace game {

/// Notices that keep the persistent controls and the layers in step with the game.
class GeneralEvents : public BusEvent<GeneralEvents>
{
public:
    using BusEvent::BusEvent;

    // Sent first by goMainMenu, goScreen and showOverBoard in DisplayManager, so it also covers a
    // completion screen that lies over the board.
    static constexpr Type CHANGE_STATE_MENU{"GeneralEvents.CHANGE_STATE_MENU"};
    // Sent at the start of DisplayManager::goGame, before the board is prepared and given its
    // level.
    static constexpr Type CHANGE_STATE_PLAYING{"GeneralEvents.CHANGE_STATE_PLAYING"};
    // DisplayManager sends this for the level and for its screens other than the main menu, which
    // sends HIDE_HOME_BTN instead.
    static constexpr Type SHOW_HOME_BTN{"GeneralEvents.SHOW_HOME_BTN"};
    static constexpr Type HIDE_HOME_BTN{"GeneralEvents.HIDE_HOME_BTN"};
    /// Asks for the sound and music switches to be applied again.
    static constexpr Type EVAL_SOUND{"GeneralEvents.EVAL_SOUND"};
    // DisplayManager answers by emptying the menu and board layers and cancelling a board build
    // that is still waiting. A sender must therefore add its new screen after this broadcast, or
    // the screen is removed again.
    static constexpr Type HIDE_SCREENS{"GeneralEvents.HIDE_SCREENS"};
    static constexpr Type SHOW_QUIT_MSG{"GeneralEvents.SHOW_QUIT_MSG"};
    static constexpr Type HIDE_QUIT_MSG{"GeneralEvents.HIDE_QUIT_MSG"};
    static constexpr Type SHOW_MEDALSNOTIFICATION{"GeneralEvents.SHOW_MEDALSNOTIFICATION"};
    /// Sent at a level start. Nothing in this game listens.
    static constexpr Type HIDE_SCREEN_TRANSITION{"GeneralEvents.HIDE_SCREEN_TRANSITION"};
    // Sent by DisplayManager::goGame once the board is in its layer and has the focus.
    static constexpr Type REVEAL_GAME_HUD{"GeneralEvents.REVEAL_GAME_HUD"};

    /// Reserved.
    static constexpr Type UPDATE_LIVES{"GeneralEvents.UPDATE_LIVES"};
    static constexpr Type QUIT_GAME{"GeneralEvents.QUIT_GAME"};
    static constexpr Type REMOVE_MOVIECLIP{"GeneralEvents.REMOVE_MOVIECLIP"};
    static constexpr Type CANCEL{"GeneralEvents.CANCEL"};
    static constexpr Type CLOSE_QUICK_HELP{"GeneralEvents.CLOSE_QUICK_HELP"};
    static constexpr Type CLOSE_RENAMER{"GeneralEvents.CLOSE_RENAMER"};
    static constexpr Type PLAY_HEAD_START_DRAG{"GeneralEvents.PLAY_HEAD_START_DRAG"};
    static constexpr Type PLAY_HEAD_STOP_DRAG{"GeneralEvents.PLAY_HEAD_STOP_DRAG"};
    static constexpr Type CLOSE_ABOUT{"GeneralEvents.CLOSE_ABOUT"};
    static constexpr Type CLOSE_SHARE{"GeneralEvents.CLOSE_SHARE"};
    static constexpr Type CLOSE_INTRO{"GeneralEvents.CLOSE_INTRO"};
    static constexpr Type DEMO_FINISHED{"GeneralEvents.DEMO_FINISHED"};
    static constexpr Type SHOW_HELP{"GeneralEvents.SHOW_HELP"};
    static constexpr Type UPDATE_ENEMY_CLIPS{"GeneralEvents.UPDATE_ENEMY_CLIPS"};
    static constexpr Type UPDATE_HEALTHBAR{"GeneralEvents.UPDATE_HEALTHBAR"};
    static constexpr Type UPDATE_SCORE{"GeneralEvents.UPDATE_SCORE"};
    static constexpr Type UPDATE_SCORE_SPECIAL{"GeneralEvents.UPDATE_SCORE_SPECIAL"};
    static constexpr Type UPDATE_PLAYERS_OFFSET{"GeneralEvents.UPDATE_PLAYERS_OFFSET"};
    static constexpr Type REVEAL_MAIN_MENU{"GeneralEvents.REVEAL_MAIN_MENU"};
    static constexpr Type HIDE_MAIN_MENU{"GeneralEvents.HIDE_MAIN_MENU"};
    static constexpr Type CANCEL_QUIT_GAME{"GeneralEvents.CANCEL_QUIT_GAME"};
    static constexpr Type CONFIRM_QUIT_GAME{"GeneralEvents.CONFIRM_QUIT_GAME"};
    static constexpr Type HIDE_HUD{"GeneralEvents.HIDE_HUD"};
    static constexpr Type SHOW_SCREEN_TRANSITION{"GeneralEvents.SHOW_SCREEN_TRANSITION"};
    static constexpr Type RESET_STAGE_FOCUS{"GeneralEvents.RESET_STAGE_FOCUS"};
    static constexpr Type GET_SCORE{"GeneralEvents.GET_SCORE"};
    static constexpr Type HIDE_QUALITY_BTN{"GeneralEvents.HIDE_QUALITY_BTN"};
    static constexpr Type SHOW_QUALITY_BTN{"GeneralEvents.SHOW_QUALITY_BTN"};
    static constexpr Type HIDE_MEDALS_BTN{"GeneralEvents.HIDE_MEDALS_BTN"};
    static constexpr Type SHOW_MEDALS_BTN{"GeneralEvents.SHOW_MEDALS_BTN"};
    static constexpr Type HIDE_HIGHSCORES_BTN{"GeneralEvents.HIDE_HIGHSCORES_BTN"};
    static constexpr Type SHOW_HIGHSCORES_BTN{"GeneralEvents.SHOW_HIGHSCORES_BTN"};
    static constexpr Type HIDE_HELP_BTN{"GeneralEvents.HIDE_HELP_BTN"};
    static constexpr Type SHOW_HELP_BTN{"GeneralEvents.SHOW_HELP_BTN"};
    static constexpr Type START_PIXELATE{"GeneralEvents.START_PIXELATE"};
    static constexpr Type STOP_PIXELATE{"GeneralEvents.STOP_PIXELATE"};
};

} // namespace game
