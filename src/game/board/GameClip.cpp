/*
 * Makes the board's controller once and starts levels by a broadcast.
 */
#include "game/board/GameClip.h"

#include "game/board/DataManager.h"
#include "game/events/Broadcaster.h"
#include "game/events/PlayingLoopEvent.h"

namespace game {

GameClip::GameClip(const rt::Blueprint& blueprint) : Clip(blueprint) {}

GameClip::~GameClip() = default;

void GameClip::prepare()
{
    if (!controller_)
        controller_ = std::make_unique<DataManager>(*this);
}

void GameClip::initGameplay(int /*level*/)
{
    // The controller subscribes in its constructor, so it must exist before the broadcast.
    prepare();
    Broadcaster::broadcast(PlayingLoopEvent::SETUP_NEW_GAME);
}

} // namespace game
