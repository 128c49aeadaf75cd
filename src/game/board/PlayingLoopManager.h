#pragma once

#include "game/board/rules/settings.h"

namespace game {

class DataManager;

/// The board's state machine: it decides what the controller does in each frame.
class PlayingLoopManager
{
public:
    explicit PlayingLoopManager(DataManager& controller) : controller_(controller) {}

    /// One frame.
    void manageLoop();

    settings::State gameState = settings::GS_INIT;

private:
    void wait(settings::State state, int frames);
    void settle();
    void endLevel();

    DataManager& controller_;
    /// Frames left in a waiting state.
    int counter_ = 0;
};

} // namespace game
