/*
 * Adds a listener at each call without replacing an earlier one, so a control should be set up
 * once.
 */
#include "game/gameshell/ui/Clickable.h"

namespace game {

void onClick(rt::Container& control, rt::Action action)
{
    control.setPointerChildren(false);
    control.setHandCursor(true);
    control.addEventListener(rt::PointerEvent::CLICK, std::move(action)).detach();
}

} // namespace game
