#pragma once

#include "game/board/rules/settings.h"

#include <memory>

namespace game {

/// A piece: a gem or a power-up.
class ObjectClass : public std::enable_shared_from_this<ObjectClass>
{
public:
    ObjectClass(Cell cell, rt::Point position, settings::Kind kind, int colour);

    Cell cell() const { return {_basex, _basey}; }
    bool isPowerUp() const { return _type != settings::GEM; }

    /// Takes another cell at once, and begins to ease over to it.
    void swapTo(Cell target);
    /// Returns to the cell that it held before the last swap.
    void swapBack() { swapTo({_originalbasex, _originalbasey}); }

    /// Once a frame: sets `renderPoint`, steps the animation and gives the frame of the art to show.
    int getAnimationFrame();
    void resetAnimation();

    /// Its cell. A falling piece keeps its row until it has reached the next; a new one may start in row -1.
    int _basex;
    int _basey;
    /// Its centre, and where a swap eases it to, in board pixels.
    double _ix;
    double _iy;
    double _targetx = 0;
    double _targety = 0;
    settings::Kind _type;
    /// A gem's colour; 0 for a power-up.
    int _subtype;

    /// Out of play from now on, and dropped by the next movement step.
    bool destroy = false;
    bool falling = false;
    bool swapping = false;
    bool animating = false;
    /// How far it may be drawn from its place, in pixels.
    double shake = 0;
    rt::Point renderPoint;

private:
    struct Frames
    {
        int base;
        int end;
    };

    Frames frames() const;

    int _originalbasex = 0;
    int _originalbasey = 0;
    /// Frames since the base frame.
    int phase_ = 0;
};

/// Remembers a piece for as long as it is in play.
class PieceRef
{
public:
    PieceRef() = default;
    PieceRef(ObjectClass* piece);

    /// Null once the piece has left the board.
    ObjectClass* get() const;

private:
    std::weak_ptr<ObjectClass> piece_;
};

} // namespace game
