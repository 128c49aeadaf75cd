#pragma once

#include "game/board/rules/settings.h"
#include "runtime/display/Container.h"

#include <optional>

namespace game {

class DataManager;

/// Turns the pointer into the controller's moves: a press fires a power-up, and a drag swaps a gem with the neighbour
/// that lies towards the pointer.
class BoardInput
{
public:
    BoardInput(DataManager& controller, rt::Container& holder);

    /// Ends an open drag as a release outside the board does.
    void cancelDrag();

private:
    void mouseDownHandler();
    void mouseMoveHandler();
    void mouseUpHandler();

    void openDrag(Cell start);
    void closeDrag();
    std::optional<Cell> pointerCell() const;

    DataManager& controller_;
    rt::Container& holder_;
    /// The pressed cell, while a drag is open.
    std::optional<Cell> dragStart_;
    rt::Subscriptions listeners_;
    rt::Subscriptions dragListeners_;
};

} // namespace game
