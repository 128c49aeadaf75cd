/*
 * Follows the pointer over the board from press to release. A press either fires a power-up at
 * once or opens a drag, moves show the neighbour that the drag points at, and a release hands two
 * pieces to `swapPieces` or cancels. `dragStart_` tells whether a drag is open, and each way out
 * of one goes through `closeDrag`. The controller also calls `cancelDrag` whenever it enters a
 * state other than play, so that call must be harmless with no drag open.
 */
#include "game/board/BoardInput.h"

#include "game/board/DataManager.h"
#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"
#include "game/media/soundManager.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace game {
namespace {

/// The start itself or one of its eight neighbours, however far the pointer has gone.
Cell towards(Cell start, Cell pointer)
{
    // From (3, 3) to a pointer at (6, 2) the offset 3, -1 becomes 1, -1, so the result is the
    // diagonal neighbour (4, 2).
    return start + Cell{std::clamp(pointer.column - start.column, -1, 1), std::clamp(pointer.row - start.row, -1, 1)};
}

bool isWithin(const rt::Node* node, const rt::Container& ancestor)
{
    while (node && node != &ancestor)
        node = node->parent();
    return node != nullptr;
}

} // namespace

BoardInput::BoardInput(DataManager& controller, rt::Container& holder) : controller_(controller), holder_(holder)
{
    // The controller is still being constructed here, so its reference may be kept but not yet
    // used.
    listeners_ += holder.addEventListener(rt::PointerEvent::DOWN, [this] { mouseDownHandler(); });
    listeners_ += holder.addEventListener(rt::PointerEvent::MOVE, [this] { mouseMoveHandler(); });
    listeners_ += holder.addEventListener(rt::PointerEvent::UP, [this] { mouseUpHandler(); });
}

void BoardInput::cancelDrag()
{
    // Needed when the controller calls this during a chain of falls: going on would set
    // `scoreMultiplier` back to 1 in the middle of it.
    if (!dragStart_)
        return;
    closeDrag();
    controller_.board.resetAnimations();
}

void BoardInput::mouseDownHandler()
{
    if (controller_.gameState() != settings::GS_PLAYING || controller_.renderer().firstPlayHelpVisible())
        return;
    const std::optional<Cell> cell = pointerCell();
    if (!cell)
        return;

    controller_.timerReset();
    ObjectClass* piece = controller_.board.findItemAtLoc(*cell);
    if (!piece)
        return;

    controller_.displayAvailableMove = false;
    if (piece->isPowerUp()) {
        controller_.firePowerUp(*piece);
    } else {
        soundManager::playSound("select.wav");
        controller_.highlightObject = {};
        openDrag(*cell);
    }
    piece->animating = true;
}

void BoardInput::mouseMoveHandler()
{
    const std::optional<Cell> cell = dragStart_ ? pointerCell() : std::nullopt;
    if (!cell)
        return;

    const Cell target = towards(*dragStart_, *cell);
    controller_.renderer().showSecondMove(target);
    for (const auto& piece : controller_.board.objectArray) {
        if (piece->cell() == *dragStart_ || piece->cell() == target)
            piece->animating = true;
        else
            piece->resetAnimation();
    }
}

void BoardInput::mouseUpHandler()
{
    if (!dragStart_)
        return;
    // A release off the grid falls back on the start, which makes both pieces the same and so
    // cancels.
    const Cell target = towards(*dragStart_, pointerCell().value_or(*dragStart_));
    ObjectClass* pressed = controller_.board.findItemAtLoc(*dragStart_);
    ObjectClass* partner = controller_.board.findItemAtLoc(target);
    if (!pressed || !partner || pressed == partner) {
        cancelDrag();
        return;
    }
    // Closed before the swap, because `swapPieces` enters a state that cancels an open drag, which
    // would reset the animations it has just started.
    closeDrag();
    controller_.swapPieces(*pressed, *partner);
}

void BoardInput::openDrag(Cell start)
{
    dragStart_ = start;
    controller_.renderer().showFirstMove(start);

    // The holder never hears of a release over something else, nor of one outside the window, which goes to the stage.
    dragListeners_.clear();
    for (const bool capture : {true, false})
        dragListeners_ +=
            rt::stage().addEventListener(rt::PointerEvent::UP,
                                         [this](rt::PointerEvent& event) {
                                             // A release inside the holder is left to
                                             // `mouseUpHandler`; cancelling here first would lose
                                             // the swap.
                                             if (!isWithin(dynamic_cast<rt::Node*>(event.target()), holder_))
                                                 cancelDrag();
                                         },
                                         {.capture = capture});
}

/// However a drag ends, the count of runs begins anew.
void BoardInput::closeDrag()
{
    dragStart_.reset();
    dragListeners_.clear();
    controller_.scoring().scoreMultiplier = 1;
    controller_.renderer().hideMouseMoves();
}

std::optional<Cell> BoardInput::pointerCell() const
{
    // The broadcast returns nothing: the position is read back from `REAL_MOUSE`, so the request
    // must come before the read.
    Broadcaster::broadcast(GameShellEvents::GET_MOUSE_POSITION);
    return controller_.board.grid.cellAt(savedData().getPoint(keys::REAL_MOUSE));
}

} // namespace game
