#pragma once

#include "game/events/ButtonEvent.h"
#include "runtime/display/Clip.h"

namespace game {

/// A kit button. It does nothing by itself: it announces its presses on the bus under its instance name, for whichever
/// screen knows that name. Art with the labels "over" and "out" follows the pointer.
class BtnClass : public rt::Clip
{
public:
    explicit BtnClass(const rt::Blueprint& blueprint);

private:
    void announce(ButtonEvent::Type type);
};

} // namespace game
