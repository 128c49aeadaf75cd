#include "game/gameshell/ui/BtnClass.h"

#include "game/events/Broadcaster.h"

namespace game {

BtnClass::BtnClass(const rt::Blueprint& blueprint) : Clip(blueprint)
{
    setPointerChildren(false);
    setHandCursor(true);

    addEventListener(rt::PointerEvent::DOWN, [this] { announce(ButtonEvent::DOWN); }).detach();
    addEventListener(rt::PointerEvent::OVER, [this] {
        roll("over");
        announce(ButtonEvent::OVER);
    }).detach();
    addEventListener(rt::PointerEvent::OUT, [this] {
        roll("out");
        announce(ButtonEvent::OUT);
    }).detach();
    // A press usually takes the screen away from under the pointer, and the button must not come back lit.
    addEventListener(REMOVED_FROM_STAGE, [this] { roll("out"); }).detach();
}

void BtnClass::roll(std::string_view label)
{
    if (useRollOver_)
        playFrom(label);
}

void BtnClass::announce(ButtonEvent::Type type)
{
    Broadcaster::dispatchEvent(ButtonEvent(type, true, {name(), this}));
}

} // namespace game
