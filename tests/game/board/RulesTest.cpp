/*
 * Checks the board's rules without a screen: level plans, runs, hints, blast areas, falling and
 * refilling, piece frames and particles. Boards are written as rows of letters, with x for an
 * empty cell, and results are mostly compared as text or lists, so their order counts too.
 * Movement is tested by calling movePieces() until it reports that nothing moved. Tests built on
 * the fixture have the runtime started for them, the plain ones do without it.
 */
#include "Layout.h"
#include "game/board/rules/Gravity.h"
#include "game/board/rules/LevelPlan.h"
#include "game/board/rules/MoveSearch.h"
#include "game/board/rules/PowerUps.h"
#include "game/board/rules/Runs.h"
#include "game/effect/particleManagerClass.h"
#include "game/utils/SeededRandomNumber.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// The runtime is there for its random source.
struct Rules : testing::Test, RuntimeHarness
{
    Rules() { startRuntime(); }
};

/// Cells as "column row" digit pairs.
std::string written(const std::vector<Cell>& cells)
{
    // No cells give an empty text. Columns and rows must stay below 10, or the digits could be
    // read in two ways.
    std::string text;
    for (const Cell cell : cells)
        text += (text.empty() ? "" : " ") + std::to_string(cell.column) + std::to_string(cell.row);
    return text;
}

int framesOfMovement(Board& board)
{
    // The last call, which moves nothing, is not counted. The loop ends only once the board comes
    // to rest.
    int frames = 0;
    while (movePieces(board).anyMoved)
        ++frames;
    return frames;
}

TEST(Levels, TheGeneratorIsTheMinimalStandard)
{
    SeededRandomNumber generator{.seed = 160};
    // Each state is the one before times 16807, modulo 2147483647. From 160 that gives 2689120,
    // and then 45196039840 leaves 98883253.
    for (const std::uint32_t state : {2689120u, 98883253u, 1925974040u})
        EXPECT_EQ(generator.nextInt(), state);
}

TEST(Levels, FollowFromTheirNumbers)
{
    // Level, colours, columns, rows, left, top, target.
    const std::vector<std::vector<int>> levels{
        {1, 6, 6, 4, 272, 140, 6000},   {2, 6, 6, 5, 272, 100, 44400},   {3, 5, 3, 6, 392, 60, 28200},
        {9, 4, 5, 2, 312, 220, 70200},  {10, 6, 6, 5, 272, 100, 51600},  {40, 6, 6, 5, 272, 100, 45600},
        {80, 7, 6, 4, 272, 140, 86400}, {120, 9, 5, 7, 312, 20, 127200}, {160, 5, 5, 5, 312, 100, 165600},
    };
    // The offsets centre the grid in 1024 by 600 with cells of 80: level 3 has 3 columns, 240
    // wide, so its left edge is (1024 - 240) / 2 = 392, and 6 rows, 480 high, so its top is 60.
    for (const std::vector<int>& expected : levels) {
        const auto [grid, colours, points] = LevelPlan::of(expected[0]);
        EXPECT_EQ((std::vector{expected[0], colours, grid.GRID_X_SIZE, grid.GRID_Y_SIZE, grid.GAME_X_OFFSET,
                               grid.GAME_Y_OFFSET, points}),
                  expected);
    }
}

TEST(Runs, RowsScoreFirstAndNoPieceTwice)
{
    // In the fourth case the row at the bottom comes before the column above it, although a scan
    // from the top would meet the column first. The first case shows that three empty cells are no
    // run.
    const std::vector<std::pair<Layout, std::vector<std::string>>> cases{
        {{"AABAA", "xxxAC"}, {}},
        {{"AAAAA"}, {"00 10 20 30 40"}},
        {{"AAABBB"}, {"00 10 20", "30 40 50"}},
        {{"ACD", "AEF", "AGH", "BBB"}, {"03 13 23", "00 01 02"}},
        // What a row leaves of a T scores only when it is a run by itself.
        {{"AAA", "BAC", "CAB"}, {"00 10 20"}},
        {{"AAA", "BAC", "CAB", "BAC"}, {"00 10 20", "11 12 13"}},
        // Power-ups match their own kind, and not the gems whose colour number they share.
        {{"OOO", "MNM", "AMA"}, {"00 10 20"}},
    };
    for (const auto& [layout, expected] : cases) {
        const Board board = boardOf(layout);
        std::vector<std::string> found;
        for (const game::Run& run : findRuns(board)) {
            std::vector<Cell> cells;
            for (const ObjectClass* piece : run)
                cells.push_back(piece->cell());
            found.push_back(written(cells));
        }
        EXPECT_EQ(found, expected) << layout[0];
    }
}

TEST(MoveSearch, FindsTheLowestMove)
{
    // In the second case the A at column 1, row 2 moves left and completes column 0. In the
    // fourth, the D in the bottom row is chosen over the A at the top right, which could also
    // complete a row. "AAxA" shows that a piece may move into an empty cell.
    const std::vector<std::pair<Layout, std::string>> cases{
        {{"ABC", "DEF", "GHI"}, ""},
        {{"ABC", "ADE", "FAG"}, "12"},
        {{"AAB", "CAD", "EFG"}, "11"},
        {{"AABA", "CDEF", "GHIB", "CEDD", "BDFG"}, "14"},
        {{"AAxA"}, "30"},
        {{"xxAx"}, ""},
        {{"MBN", "OPA", "AAB"}, "11"},
        // With a run already there, any piece of its letter that can move at all will do.
        {{"AAA", "BCD", "EFG", "HIA"}, "23"},
    };
    for (const auto& [layout, expected] : cases) {
        const Board board = boardOf(layout);
        const ObjectClass* hint = findHintPiece(board);
        // A null hint means that there is no move, and is written as an empty text.
        EXPECT_EQ(hint ? written({hint->cell()}) : "", expected) << layout[0];
    }
}

TEST(PowerUps, ClearTheirAreasInOrder)
{
    const Board board = boardOf({"OAMA", "ANAA", "APOA", "AAAA"});
    // The cell must hold a piece, because the result of the search is dereferenced.
    const auto areaOf = [&](Cell cell) { return written(blastArea(board.grid, *board.findItemAtLoc(cell))); };
    // The row and the column include the power-up's own cell, while the square and the diagonals
    // leave it out. At the corner 0,0 the square is cut down to the three cells that exist.
    EXPECT_EQ(areaOf({2, 0}), "00 10 20 30");
    EXPECT_EQ(areaOf({1, 1}), "10 11 12 13");
    EXPECT_EQ(areaOf({2, 2}), "11 21 31 12 32 13 23 33");
    EXPECT_EQ(areaOf({0, 0}), "10 01 11");
    EXPECT_EQ(areaOf({1, 2}), "23 01 03 21 30");
}

TEST_F(Rules, AStackFollowsItsLowestPieceAtTwoFramesARow)
{
    Board board = boardOf({"A", "B", "x", "x"});
    std::vector<std::pair<double, double>> heights;
    while (movePieces(board).anyMoved)
        heights.emplace_back(board.objectArray[0]->_iy, board.objectArray[1]->_iy);

    // The first call reports movement before any height has changed. After that each piece falls
    // 40 a frame, half a cell: the lower one in entries 2 to 5, the upper one two frames behind,
    // in 4 to 7.
    const std::vector<std::pair<double, double>> expected{{40, 120},  {40, 160},  {40, 200}, {80, 240},
                                                          {120, 280}, {160, 280}, {200, 280}};
    EXPECT_EQ(heights, expected);
    EXPECT_EQ(layoutOf(board), (Layout{"x", "x", "A", "B"}));
}

TEST_F(Rules, NewGemsOfAColumnLandTogether)
{
    Board board = boardOf({"xxA", "xBC", "xDE", "FGH"});
    refill(board);
    std::vector<double> starts;
    // The layout has 8 pieces in its 12 cells, so the refilled ones begin at index 8.
    for (std::size_t index = 8; index < board.objectArray.size(); ++index)
        starts.push_back(board.objectArray[index]->_iy);
    EXPECT_THAT(starts, ElementsAre(-80, -160, -240, -80));

    // The three gems of column 0 start at -80, -160 and -240 and end at 200, 120 and 40. Each
    // falls 280, which takes 7 frames at 40 a frame.
    EXPECT_EQ(framesOfMovement(board), 7);
    for (const Cell cell : board.grid.cells())
        EXPECT_EQ(board.findItemAtLoc(cell)->_iy, settings::centreOf(cell).y);
}

TEST_F(Rules, APieceIsForgottenOnceItIsMarked)
{
    Board board = boardOf({"AB"});
    const PieceRef remembered = board.findItemAtLoc({0, 0});
    remembered.get()->destroy = true;
    // Marking is enough for both lookups to give null. The piece leaves objectArray only with the
    // next movePieces().
    EXPECT_EQ(board.findItemAtLoc({0, 0}), nullptr);
    EXPECT_EQ(remembered.get(), nullptr);
    movePieces(board);
    EXPECT_EQ(board.objectArray.size(), 1u);
    EXPECT_EQ(remembered.get(), nullptr);
}

TEST_F(Rules, PiecesCycleThroughTheirOwnFrames)
{
    for (const auto& [letter, first] : std::vector<std::pair<std::string, int>>{
             {"A", 1}, {"B", 10}, {"I", 80}, {"M", 110}, {"N", 120}, {"O", 100}, {"P", 130}}) {
        const auto piece = boardOf({letter}).objectArray[0];
        EXPECT_EQ(piece->getAnimationFrame(), first);
        piece->animating = true;
        // Once animating, each call steps on by one, and after the ninth frame the piece returns
        // to its first: A goes from 1 to 9 and then back to 1.
        for (const int step : {1, 2, 3, 4, 5, 6, 7, 8, 0, 1})
            EXPECT_EQ(piece->getAnimationFrame(), first + step);
    }
}

TEST_F(Rules, AShakeDiesDownInTwoFrames)
{
    const auto piece = boardOf({"A"}).objectArray[0];
    piece->shake = 10;
    for (const double reach : {10.0, 0.5}) {
        // Called for its effect on renderPoint, so the frame number is not used.
        piece->getAnimationFrame();
        EXPECT_THAT(piece->renderPoint.x, testing::AllOf(testing::Gt(40), testing::Lt(40 + reach)));
    }
    piece->getAnimationFrame();
    EXPECT_EQ(piece->renderPoint, (rt::Point{40, 40}));
}

TEST_F(Rules, ParticlesAreDrawnUntilTheyFadeOrStray)
{
    struct Case
    {
        ParticleSettings::Kind kind;
        int x;
        rt::Rect cell;
        std::size_t frames;
    };
    for (const Case& expected : {Case{ParticleSettings::P_GEM_EXPLODE, 200, {0, 30, 10, 10}, 19},
                                 Case{ParticleSettings::P_WANDERING, 200, {30, 60, 10, 10}, 29},
                                 Case{ParticleSettings::P_WANDERING, 741, {30, 60, 10, 10}, 1}}) {
        particleManagerClass manager;
        manager.createParticles(expected.x, 200, 1, expected.kind, 3);
        std::vector<ParticleSprite> drawn;
        // The sprites of all 40 frames gather in one list, so its size tells for how many frames
        // the particle was drawn.
        for (int frame = 0; frame < 40; ++frame)
            manager.manageParticles(drawn);

        ASSERT_EQ(drawn.size(), expected.frames);
        for (const ParticleSprite& sprite : drawn) {
            EXPECT_EQ(sprite.cell, expected.cell);
            const rt::Rect covered = sprite.transform().map(rt::Rect{0, 0, 10, 10});
            // If adding the drawn square does not enlarge the reach, counted in whole pixels, then
            // the reach already covers it.
            EXPECT_EQ(sprite.reach().united(covered).aligned(), sprite.reach().aligned());
        }
    }
}

} // namespace
} // namespace test
