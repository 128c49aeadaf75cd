#pragma once

#include "game/effect/ParticleSettings.h"
#include "runtime/base/Geometry.h"

namespace game {

/// How a particle looks in one frame.
struct ParticleSprite
{
    /// Its picture on the sprite sheet.
    rt::Rect cell;
    /// Where the scaled cell's top-left corner lies before it is turned about its centre.
    rt::Point corner;
    /// Below 0 the cell is mirrored.
    double scale = 1;
    /// In degrees.
    double rotation = 0;
    double alpha = 1;

    /// From the cell's own corner to the board.
    rt::Matrix transform() const;
    /// An area of the board that it never leaves, whatever its scale and rotation.
    rt::Rect reach() const { return rt::Rect{corner.x, corner.y, cell.width, cell.height}.grown(2); }
};

/// One particle and its law of motion, in board pixels and frames.
class particleClass
{
public:
    particleClass(int x, int y, ParticleSettings::Kind kind, const rt::Rect& cell);

    /// Advances it by one frame.
    void moveit();

    bool alive() const { return alive_; }
    ParticleSprite sprite() const;

private:
    ParticleSettings::Kind kind_;
    rt::Rect cell_;
    rt::Point position_;
    rt::Point velocity_;
    rt::Point acceleration_;
    int life_ = 0;
    double alpha_ = 1;
    double fade_ = 0;
    double scale_ = 1;
    double rotation_ = 0;
    bool alive_ = true;
};

} // namespace game
