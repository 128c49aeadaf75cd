#pragma once

#include "game/board/DataManager.h"
#include "runtime/base/Random.h"
#include "support/RuntimeHarness.h"

namespace test {

/// A seeded player at the board that is on the screen. It looks at the module's own objects, and acts only through
/// the pointer. It throws when the board breaks a rule or will not come to rest.
class BoardPlayer
{
public:
    explicit BoardPlayer(RuntimeHarness& harness, std::uint64_t seed = 1) : harness_(harness), random_(seed) {}

    /// Of the board on the screen, or else of the one last seen in this run of the game.
    game::DataManager& controller();
    /// The middle of a cell, on the stage.
    rt::Point pointOf(game::Cell cell);
    void drag(game::Cell from, game::Cell to);

    /// Runs frames until the board waits for the player, or the level's end has begun.
    void awaitRest();
    /// Clicks a power-up if there is one, else drags any swap that makes a run. False when there is neither.
    bool tryMove();
    /// The same, or else waits for the board to help.
    void makeMove();
    /// Makes a move, and waits for all that follows from it.
    void takeTurn();
    /// Plays until the level is completed.
    void reachTarget();
    /// Plays on until the screen that follows the level is up.
    void winLevel();

    int turns = 0;
    int noMoveRefills = 0;

private:
    void runFramesWhile(const std::function<bool(game::settings::State)>& busy);
    void checkRest();

    RuntimeHarness& harness_;
    rt::Random random_;
    /// Not a weak pointer to its clip: releasing one runs the module's code, which may be gone by then.
    game::DataManager* controller_ = nullptr;
};

} // namespace test
