#pragma once

#include <string>

namespace game {

/// A points label, which rises from a piece and fades.
struct pointsItem
{
    static constexpr int LIFE = 60;
    static constexpr double SPEED = 0.5;

    /// Advances it by one frame.
    void manage()
    {
        ypos -= SPEED;
        --life;
    }
    bool kill() const { return life < 1; }
    double alphaNum() const { return static_cast<double>(life) / LIFE; }

    /// In board pixels.
    double xpos = 0;
    double ypos = 0;
    std::string value;
    /// Frames left.
    int life = LIFE;
};

} // namespace game
