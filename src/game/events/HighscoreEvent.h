#pragma once

#include "game/events/BusEvent.h"

namespace game {

/// For a leaderboard inside the game. This game leaves its scores to the host, and sends none of these.
class HighscoreEvent : public BusEvent<HighscoreEvent>
{
public:
    using BusEvent::BusEvent;

    static constexpr Type SUBMIT_HIGH_SCORE{"HighscoreEvent.SUBMIT_HIGH_SCORE"};
    static constexpr Type SHOW_HIGH_SCORES{"HighscoreEvent.SHOW_HIGH_SCORES"};
    static constexpr Type CLOSE_HIGHSCORES{"HighscoreEvent.CLOSE_HIGHSCORES"};
    static constexpr Type HIDE_SUBMIT_SCORE{"HighscoreEvent.HIDE_SUBMIT_SCORE"};
};

} // namespace game
