#pragma once

#include "game/events/BusEvent.h"

namespace game {

/// The game's own events. The board talks to the shell through the shell's, and of these hears only `SET_LEVEL`.
class mirebloomEvents : public BusEvent<mirebloomEvents>
{
public:
    using BusEvent::BusEvent;

    /// Renumbers the running level: `data` holds `startOnLevel`.
    static constexpr Type SET_LEVEL{"mirebloomEvents.SET_LEVEL"};

    /// Reserved.
    static constexpr Type OPEN_EXIT{"mirebloomEvents.OPEN_EXIT"};
    static constexpr Type SHOW_LEVEL_COMPLETE_MESSAGE{"mirebloomEvents.SHOW_LEVEL_COMPLETE_MESSAGE"};
    static constexpr Type EXPLOSION{"mirebloomEvents.EXPLOSION"};
    static constexpr Type MEDAL_UNLOCKED{"mirebloomEvents.MEDAL_UNLOCKED"};
};

} // namespace game
