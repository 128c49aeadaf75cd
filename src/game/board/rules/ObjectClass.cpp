/*
 * Keeps a piece's cell, which the rules read, apart from its drawn position, which catches up
 * later. A swap changes the cell at once, and the movement step then eases the position to the
 * target.
 */
#include "game/board/rules/ObjectClass.h"

#include "runtime/base/Random.h"

namespace game {

ObjectClass::ObjectClass(Cell cell, rt::Point position, settings::Kind kind, int colour)
    : _basex(cell.column), _basey(cell.row), _ix(position.x), _iy(position.y), _type(kind), _subtype(colour),
      renderPoint(position)
{
}

void ObjectClass::swapTo(Cell target)
{
    // The cell being left is remembered for swapBack. Going back from column 3 to 2 stores 3 in
    // turn, so a second swapBack would return to 3.
    _originalbasex = _basex;
    _originalbasey = _basey;
    _basex = target.column;
    _basey = target.row;
    const rt::Point goal = settings::centreOf(target);
    _targetx = goal.x;
    _targety = goal.y;
    swapping = true;
}

int ObjectClass::getAnimationFrame()
{
    // Only the drawn point is displaced, never the position. A shake of 10 falls to 0.5 and then
    // 0.025, so it shows for two frames and the third one clears it.
    if (shake > 0.2) {
        renderPoint = {_ix + rt::random() * shake, _iy + rt::random() * shake};
        shake *= 0.05;
    } else {
        renderPoint = {_ix, _iy};
        shake = 0;
    }
    const auto [base, end] = frames();
    // The end frame is exclusive: the phase wraps to 0 before reaching it.
    if (animating)
        phase_ = (phase_ + 1) % (end - base);
    return base + phase_;
}

void ObjectClass::resetAnimation()
{
    animating = false;
    phase_ = 0;
}

ObjectClass::Frames ObjectClass::frames() const
{
    switch (_type) {
    case settings::POWERUP_HORIZONTAL_EXPLODE:
        return {settings::POWERUP_HORIZONTAL_EXPLODE_FRAME_START, settings::POWERUP_HORIZONTAL_EXPLODE_FRAME_END};
    case settings::POWERUP_VERTICAL_EXPLODE:
        return {settings::POWERUP_VERTICAL_EXPLODE_FRAME_START, settings::POWERUP_VERTICAL_EXPLODE_FRAME_END};
    case settings::POWERUP_SQUARE_EXPLODE:
        return {settings::POWERUP_SQUARE_EXPLODE_FRAME_START, settings::POWERUP_SQUARE_EXPLODE_FRAME_END};
    case settings::POWERUP_X_EXPLODE:
        return {settings::POWERUP_CROSS_EXPLODE_FRAME_START, settings::POWERUP_CROSS_EXPLODE_FRAME_END};
    case settings::GEM:
        break;
    }
    // Colour 3 starts at frame 30; colour 0 has a start of its own.
    const int base = _subtype == 0 ? settings::GEM_FRAME_START : 10 * _subtype;
    return {base, base + settings::GEM_FRAME_MAX};
}

PieceRef::PieceRef(ObjectClass* piece)
{
    if (piece)
        piece_ = piece->weak_from_this();
}

ObjectClass* PieceRef::get() const
{
    // The temporary owner is gone after this line, so the pointer is good only while the board
    // still lists the piece.
    ObjectClass* piece = piece_.lock().get();
    return piece && !piece->destroy ? piece : nullptr;
}

} // namespace game
