#pragma once

#include "runtime/data/Value.h"
#include "runtime/events/Event.h"

namespace game {

/// The game's own events. The board talks to the shell through the shell's, and of these hears only `SET_LEVEL`.
class mirebloomEvents : public rt::Event
{
public:
    using Type = rt::EventType<mirebloomEvents>;

    /// Renumbers the running level: `data` holds `startOnLevel`.
    static constexpr Type SET_LEVEL{"mirebloomEvents.SET_LEVEL"};

    explicit mirebloomEvents(Type type, rt::Value payload = {}) : Event(type, true), data(std::move(payload)) {}

    rt::Value data;
};

} // namespace game
