/*
 * Plays the board by itself: it reads the pieces and the state from the game's controller, picks a
 * move and carries it out with the pointer. A turn is a move followed by running frames until the
 * board waits again or the level is ending. The waits and the turns within a level are capped, so
 * a stuck board ends in an exception and not in an endless test.
 */
#include "game/support/BoardPlayer.h"

#include "game/board/GameClip.h"
#include "game/board/rules/SymbolGrid.h"

#include <algorithm>

namespace test {
namespace {

using game::Cell;
using game::settings;

/// Far beyond the longest cascade, and the longest level.
constexpr int MOST_FRAMES = 20'000;
constexpr int MOST_TURNS = 2'000;

bool isEnding(settings::State state)
{
    return state == settings::GS_LEVEL_COMPLETE || state == settings::GS_LEVEL_COMPLETE_WAIT ||
           state == settings::GS_LEVEL_COMPLETE_WAIT_2;
}

// Four of the eight directions are enough, as the other four are the same pairs seen from the
// other cell: (1,1) with (0,1) is found from (0,1) by the step (1,0). Each pair is thus listed
// once.
std::vector<std::pair<Cell, Cell>> swapsThatMakeARun(const game::Board& board)
{
    std::vector<std::pair<Cell, Cell>> swaps;
    game::SymbolGrid symbols(board);
    for (const Cell cell : board.grid.cells())
        for (const Cell step : {Cell{1, 0}, Cell{-1, 1}, Cell{0, 1}, Cell{1, 1}})
            if (board.grid.contains(cell + step) && symbols.checkMoves(cell, cell + step) != game::SymbolGrid::EMPTY)
                swaps.emplace_back(cell, cell + step);
    return swaps;
}

} // namespace

game::DataManager& BoardPlayer::controller()
{
    // The game clip sits two levels above the HUD. While a HUD shows, the pointer is refreshed;
    // once it is gone, the last one still serves, so the state can be read on the screens after a
    // level.
    if (const auto hud = harness_.findShown("HUD"))
        controller_ = dynamic_cast<game::GameClip&>(*hud->parent()->parent()).controller();
    if (!controller_)
        throw std::runtime_error("no board has been on the screen");
    return *controller_;
}

rt::Point BoardPlayer::pointOf(Cell cell)
{
    // The corner is in the renderer's own coordinates; half a block is added before the transform,
    // so scaling applies to it as well.
    const rt::Point corner = controller().board.grid.cornerOf(cell);
    return controller().renderer().stageTransform().map(
        rt::Point{corner.x + settings::RENDER_BLOCK_HALF_SIZE, corner.y + settings::RENDER_BLOCK_HALF_SIZE});
}

void BoardPlayer::drag(Cell from, Cell to)
{
    harness_.press(pointOf(from));
    harness_.moveTo(pointOf(to));
    harness_.release(pointOf(to));
}

void BoardPlayer::awaitRest()
{
    // An ending counts as rest, since the board will not return to play from it. The check for a
    // full board applies only when the player is to move.
    runFramesWhile([](settings::State state) { return state != settings::GS_PLAYING && !isEnding(state); });
    if (controller().gameState() == settings::GS_PLAYING)
        checkRest();
}

bool BoardPlayer::tryMove()
{
    const game::Board& board = controller().board;
    // A power-up needs one click and no search for runs, so it goes first.
    const auto powerUp = std::ranges::find_if(board.objectArray, &game::ObjectClass::isPowerUp);
    if (powerUp != board.objectArray.end()) {
        harness_.click(pointOf((*powerUp)->cell()));
        return true;
    }
    const auto swaps = swapsThatMakeARun(board);
    if (swaps.empty())
        return false;
    // Scales a number from 0 up to but not including 1 to an index: with 7 swaps, 0.5 gives 3.5
    // and so 3. The same seed on the same boards repeats the same game.
    const auto& [from, to] = swaps[static_cast<std::size_t>(random_.next() * static_cast<double>(swaps.size()))];
    drag(from, to);
    return true;
}

void BoardPlayer::makeMove()
{
    // Waiting for the board to help counts as a turn too, so it also uses up the limit in
    // reachTarget().
    ++turns;
    if (!tryMove())
        runFramesWhile([](settings::State state) { return state == settings::GS_PLAYING; });
    // A move that was accepted takes the board out of the playing state. Still being in it means
    // that the click or drag had no effect.
    if (controller().gameState() == settings::GS_PLAYING)
        throw std::runtime_error("the board has ignored a move");
}

void BoardPlayer::takeTurn()
{
    makeMove();
    awaitRest();
}

void BoardPlayer::reachTarget()
{
    if (controller().renderer().firstPlayHelpVisible()) {
        harness_.advance(2s);
        harness_.click("firstPlayHelp");
    }
    awaitRest();
    // The limit counts from this call, because turns keeps adding up over the levels: starting at
    // 300, it throws at 2,300 if the level is still running.
    for (const int firstTurn = turns; controller().gameIsRunning; takeTurn())
        if (turns - firstTurn == MOST_TURNS)
            throw std::runtime_error("the level is never completed");
}

void BoardPlayer::winLevel()
{
    reachTarget();
    runFramesWhile([](settings::State state) { return state != settings::GS_LEVEL_COMPLETE_WAIT_2; });
}

/// Until a level's end only the no-move rule pops gems, so its sound counts them.
void BoardPlayer::runFramesWhile(const std::function<bool(settings::State)>& busy)
{
    const game::DataManager& board = controller();
    for (int frames = 0; busy(board.gameState()); ++frames) {
        if (frames == MOST_FRAMES)
            throw std::runtime_error("the board is stuck in state " + std::to_string(board.gameState()));
        // Only sounds added by this one frame are looked at: with 5 before and 7 after, those at 5
        // and 6.
        const std::size_t heard = harness_.sounds.size();
        harness_.advanceFrames(1);
        for (std::size_t index = heard; index < harness_.sounds.size(); ++index)
            if (harness_.sounds[index]->name == "gemPops.wav" && !isEnding(board.gameState()))
                ++noMoveRefills;
    }
}

void BoardPlayer::checkRest()
{
    const game::Board& board = controller().board;
    const std::vector<Cell> cells = board.grid.cells();
    const bool filled = std::ranges::all_of(cells, [&](Cell cell) {
        const game::ObjectClass* piece = board.findItemAtLoc(cell);
        return piece && rt::Point{piece->_ix, piece->_iy} == settings::centreOf(cell);
    });
    // The count catches what the search by cell cannot, such as two pieces in one cell or one left
    // outside the grid: 65 pieces on 64 cells fail although each cell is filled.
    if (!filled || board.objectArray.size() != cells.size())
        throw std::runtime_error("a board at rest does not hold exactly one piece in each cell");
}

} // namespace test
