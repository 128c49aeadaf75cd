#pragma once

#include "runtime/events/Event.h"

namespace game {

/// For a leaderboard inside the game. This game leaves its scores to the host, and sends neither.
class HighscoreEvent : public rt::Event
{
public:
    using Type = rt::EventType<HighscoreEvent>;

    static constexpr Type SUBMIT_HIGH_SCORE{"HighscoreEvent.SUBMIT_HIGH_SCORE"};
    static constexpr Type SHOW_HIGH_SCORES{"HighscoreEvent.SHOW_HIGH_SCORES"};

    explicit HighscoreEvent(Type type) : Event(type) {}
};

} // namespace game
