#pragma once

#include "runtime/base/Geometry.h"

#include <array>
#include <optional>
#include <vector>

namespace game {

/// Counted from the top left.
struct Cell
{
    int column = 0;
    int row = 0;

    Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    bool operator==(const Cell&) const = default;
};

/// The steps to the eight cells around one, in reading order.
inline constexpr std::array<Cell, 8> NEIGHBOURS{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

/// The board's constants, and the geometry of one level. Board pixels are design pixels from the board's corner.
struct settings
{
    static constexpr int SCREEN_WIDTH = 1024;
    static constexpr int SCREEN_HEIGHT = 600;
    static constexpr int RENDER_BLOCK_SIZE = 80;
    static constexpr int RENDER_BLOCK_HALF_SIZE = 40;
    static constexpr double RENDER_SCALE_FACTOR = 1.3;

    enum Kind {
        GEM = 0,
        POWERUP_HORIZONTAL_EXPLODE = 12,
        POWERUP_VERTICAL_EXPLODE,
        POWERUP_SQUARE_EXPLODE,
        POWERUP_X_EXPLODE
    };
    static constexpr int POWERUP_KINDS = 4;

    /// Frames of the pieces' art. An animation wraps on reaching its end frame, which is never shown.
    static constexpr int GEM_FRAME_START = 1;
    static constexpr int GEM_FRAME_MAX = 9;
    static constexpr int POWERUP_SQUARE_EXPLODE_FRAME_START = 100;
    static constexpr int POWERUP_SQUARE_EXPLODE_FRAME_END = 109;
    static constexpr int POWERUP_HORIZONTAL_EXPLODE_FRAME_START = 110;
    static constexpr int POWERUP_HORIZONTAL_EXPLODE_FRAME_END = 119;
    static constexpr int POWERUP_VERTICAL_EXPLODE_FRAME_START = 120;
    static constexpr int POWERUP_VERTICAL_EXPLODE_FRAME_END = 129;
    static constexpr int POWERUP_CROSS_EXPLODE_FRAME_START = 130;
    static constexpr int POWERUP_CROSS_EXPLODE_FRAME_END = 139;

    enum State {
        /// No level is on the screen.
        GS_INIT = 0,
        GS_LEVEL_COMPLETE = 50,
        GS_LEVEL_COMPLETE_WAIT = 55,
        GS_LEVEL_COMPLETE_WAIT_2 = 56,
        GS_PLAYING = 90,
        GS_SWAPPING = 200,
        GS_SWAPPING_WAIT = 201,
        GS_WAIT_FOR_FALLING_GEMS = 211,
        GS_START_GEMS_FALLING = 212,
        GS_SWAP_BACK = 220,
        GS_SWAP_BACK_WAIT = 221
    };

    /// A grid in the middle of the screen.
    static settings centred(int columns, int rows);
    /// In board pixels.
    static rt::Point centreOf(Cell cell);

    bool contains(Cell cell) const;
    /// Every cell, in reading order.
    std::vector<Cell> cells() const;
    /// On the screen.
    rt::Rect area() const;
    rt::Point cornerOf(Cell cell) const;
    /// The cell under a point of the screen. The board's outline is outside it.
    std::optional<Cell> cellAt(rt::Point point) const;

    /// Before the first level the grid is one that holds every other.
    int GRID_X_SIZE = 9;
    int GRID_Y_SIZE = 10;
    int GAME_X_OFFSET = 19;
    int GAME_Y_OFFSET = 19;
};

} // namespace game
