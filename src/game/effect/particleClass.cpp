/*
 * Gives a particle its random start and moves it on frame by frame until it dies. The constructor
 * chooses speed, life and scale by kind, `moveit` advances them, and `sprite` takes a snapshot
 * that `transform` turns into a matrix for drawing.
 */
#include "game/effect/particleClass.h"

#include "runtime/base/Random.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr double FAINTEST = 0.05;

double randomBetween(double low, double high)
{
    return low + (high - low) * rt::random();
}

bool hasStrayed(rt::Point position)
{
    return position.x < -100 || position.x > 740 || position.y < -100 || position.y > 580;
}

} // namespace

rt::Matrix ParticleSprite::transform() const
{
    // Turning happens about the scaled centre: a cell of 10 at scale 0.5 turns about a point 2.5
    // from its corner.
    const rt::Point half{cell.width * scale / 2, cell.height * scale / 2};
    return rt::Matrix{scale, 0, 0, scale, -half.x, -half.y}
        .then(rt::Matrix::rotation(rotation))
        .then(rt::Matrix::translation(corner.x + half.x, corner.y + half.y));
}

particleClass::particleClass(int x, int y, ParticleSettings::Kind kind, const rt::Rect& cell)
    : kind_(kind), cell_(cell), position_{static_cast<double>(x), static_cast<double>(y)}
{
    const double angle = randomBetween(0, 2 * std::numbers::pi);
    double speed = 2;
    if (kind == ParticleSettings::P_GEM_EXPLODE) {
        acceleration_.y = 0.1;
        life_ = 20;
        scale_ = randomBetween(-0.1, 0.9);
    } else {
        speed = randomBetween(0.2, 2.2);
        life_ = 30;
    }
    velocity_ = {speed * std::cos(angle), speed * std::sin(angle)};
    // Alpha reaches 0 as the life runs out. A spark ends one move sooner: after 29 of 30 its alpha
    // is 1/30, below `FAINTEST`.
    fade_ = 1.0 / life_;
    // Only a slight tilt: these are degrees.
    rotation_ = randomBetween(0, std::numbers::pi);
}

void particleClass::moveit()
{
    --life_;
    if (kind_ == ParticleSettings::P_WANDERING)
        acceleration_ = {randomBetween(-0.05, 0.05), randomBetween(-0.05, 0.05)};
    // Tested before the move, so a particle that crosses the limit lasts one more frame.
    const bool strayed = hasStrayed(position_);

    position_ = {position_.x + velocity_.x, position_.y + velocity_.y};
    velocity_ = {velocity_.x + acceleration_.x, velocity_.y + acceleration_.y};
    alpha_ -= fade_;

    if (life_ < 1 || strayed || alpha_ < FAINTEST)
        alive_ = false;
}

ParticleSprite particleClass::sprite() const
{
    return {cell_, {position_.x - cell_.width / 2, position_.y - cell_.height / 2}, scale_, rotation_, alpha_};
}

} // namespace game
