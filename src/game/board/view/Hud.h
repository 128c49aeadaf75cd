#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace game {

/// The score, the gauge of the level's target and the line of praise.
class Hud
{
public:
    /// Adds it to `parent`.
    explicit Hud(rt::Container& parent);

    /// `fraction` is how full the gauge is to become, from 0 to 1.
    void update(int score, double fraction);
    /// Shows a message for four seconds, in place of any other.
    void displayMsg(std::string_view text);

private:
    std::shared_ptr<rt::Clip> clip_;
    rt::TextField& message_;
    rt::Node& underline_;
    rt::TextField& score_;
    rt::Node& gaugeFill_;
};

} // namespace game
