#pragma once

#include "runtime/display/Container.h"

namespace game {

/// Makes `control` take the pointer as a whole, show the hand, and run `action` on a click for as long as it lives.
/// So `action` may use the control itself and the screen that holds it.
void onClick(rt::Container& control, rt::Action action);

} // namespace game
