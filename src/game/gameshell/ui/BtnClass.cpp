#include "game/gameshell/ui/BtnClass.h"

#include "game/events/Broadcaster.h"

namespace game {

BtnClass::BtnClass(const rt::Blueprint& blueprint) : Clip(blueprint)
{
    setPointerChildren(false);
    setHandCursor(true);

    addEventListener(rt::PointerEvent::DOWN, [this] { announce(ButtonEvent::DOWN); }).detach();
    addEventListener(rt::PointerEvent::OVER, [this] {
        playFrom("over");
        announce(ButtonEvent::OVER);
    }).detach();
    addEventListener(rt::PointerEvent::OUT, [this] {
        playFrom("out");
        announce(ButtonEvent::OUT);
    }).detach();
    // A press usually takes the screen away from under the pointer, and the button must not come back lit.
    addEventListener(REMOVED_FROM_STAGE, [this] { playFrom("out"); }).detach();
}

void BtnClass::announce(ButtonEvent::Type type)
{
    Broadcaster::dispatchEvent(ButtonEvent(type, name()));
}

} // namespace game
