/*
 * Collects runs by taking the first one from a letter copy of the board until none is left.
 */
#include "game/board/rules/Runs.h"

#include "game/board/rules/SymbolGrid.h"

namespace game {

std::vector<Run> findRuns(const Board& board)
{
    std::vector<Run> runs;
    SymbolGrid symbols(board);
    while (const auto line = symbols.firstRun()) {
        Run& run = runs.emplace_back();
        for (int index = 0; index < line->length; ++index) {
            const Cell cell = (*line)[index];
            run.push_back(board.findItemAtLoc(cell));
            // Blanking ends the loop and keeps a piece from counting twice.
            symbols[cell] = SymbolGrid::EMPTY;
        }
    }
    return runs;
}

} // namespace game
