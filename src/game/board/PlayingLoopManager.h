#pragma once

#include "game/board/rules/settings.h"
#include "runtime/base/Singleton.h"
#include "runtime/events/Subscription.h"

namespace game {

class DataManager;

/// The board's state machine: it decides what the controller does in each frame.
class PlayingLoopManager : public rt::Singleton<PlayingLoopManager>
{
public:
    explicit PlayingLoopManager(DataManager& controller);

    /// One frame.
    void manageLoop();

    settings::State gameState = settings::GS_INIT;

private:
    void setupNewGame() { gameState = settings::GS_PLAYING; }
    void wait(settings::State state, int frames);
    void settle();
    void endLevel();

    DataManager& controller_;
    /// Frames left in a waiting state.
    int counter_ = 0;
    rt::Subscription levelStarts_;
};

} // namespace game
