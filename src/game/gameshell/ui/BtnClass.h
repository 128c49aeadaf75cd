#pragma once

#include "game/events/ButtonEvent.h"
#include "runtime/display/Clip.h"

namespace game {

/// A kit button. It does nothing by itself: it announces its presses on the bus under its instance name, for whichever
/// screen knows that name.
class BtnClass : public rt::Clip
{
public:
    explicit BtnClass(const rt::Blueprint& blueprint);

private:
    void roll(std::string_view label);
    void announce(ButtonEvent::Type type);

    /// Art with the labels "over" and "out" follows the pointer.
    bool useRollOver_ = findLabel("over").has_value();
};

} // namespace game
