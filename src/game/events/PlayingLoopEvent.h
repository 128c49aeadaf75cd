#pragma once

#include "runtime/events/Event.h"

namespace game {

/// A request to the board's play loop.
class PlayingLoopEvent : public rt::Event
{
public:
    using Type = rt::EventType<PlayingLoopEvent>;

    static constexpr Type SETUP_NEW_GAME{"PlayingLoopEvent.SETUP_NEW_GAME"};

    explicit PlayingLoopEvent(Type type) : Event(type) {}
};

} // namespace game
