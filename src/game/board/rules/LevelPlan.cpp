/*
 * Derives a level from its number alone by seeding a generator with it. The order of the draws and
 * of the table rows is part of the result, so changing either changes existing levels.
 */
#include "game/board/rules/LevelPlan.h"

#include "game/utils/SeededRandomNumber.h"

#include <array>

namespace game {
namespace {

struct Shape
{
    int colours;
    int columns;
    int rows;
};

constexpr std::array<Shape, 12> SHAPES{{
    {5, 5, 5},
    {6, 6, 4},
    {4, 5, 2},
    {6, 6, 5},
    {5, 3, 6},
    {9, 7, 6},
    {7, 6, 4},
    {8, 6, 5},
    {9, 7, 4},
    {9, 5, 7},
    {4, 3, 6},
    {8, 6, 4},
}};

constexpr int FIRST_LEVEL_POINTS = 6000;

} // namespace

LevelPlan LevelPlan::of(int level)
{
    SeededRandomNumber generator{.seed = static_cast<std::uint32_t>(level)};
    // The first number after a small seed is always small.
    generator.nextInt();
    const Shape& shape = SHAPES.at(generator.nextIntRange(0, SHAPES.size() - 1));
    // The cast comes before the multiplication, so the random part moves in steps of 2400: a draw
    // of 0.5 at level 10 gives 18 * 2400 + 6000 = 49200.
    const int points =
        level == 1 ? FIRST_LEVEL_POINTS : static_cast<int>(generator.nextDouble() * 30 + 3) * 2400 + level * 600;
    return {settings::centred(shape.columns, shape.rows), shape.colours, points};
}

} // namespace game
