#pragma once

#include "runtime/events/Event.h"

namespace game {

/// Notices that keep the persistent controls and the layers in step with the game.
class GeneralEvents : public rt::Event
{
public:
    using Type = rt::EventType<GeneralEvents>;

    static constexpr Type CHANGE_STATE_MENU{"GeneralEvents.CHANGE_STATE_MENU"};
    static constexpr Type CHANGE_STATE_PLAYING{"GeneralEvents.CHANGE_STATE_PLAYING"};
    static constexpr Type SHOW_HOME_BTN{"GeneralEvents.SHOW_HOME_BTN"};
    static constexpr Type HIDE_HOME_BTN{"GeneralEvents.HIDE_HOME_BTN"};
    /// Asks for the sound and music switches to be applied again.
    static constexpr Type EVAL_SOUND{"GeneralEvents.EVAL_SOUND"};
    static constexpr Type HIDE_SCREENS{"GeneralEvents.HIDE_SCREENS"};
    static constexpr Type SHOW_QUIT_MSG{"GeneralEvents.SHOW_QUIT_MSG"};
    static constexpr Type HIDE_QUIT_MSG{"GeneralEvents.HIDE_QUIT_MSG"};
    static constexpr Type SHOW_MEDALSNOTIFICATION{"GeneralEvents.SHOW_MEDALSNOTIFICATION"};

    explicit GeneralEvents(Type type) : Event(type) {}
};

} // namespace game
