#pragma once

#include "runtime/display/Node.h"

namespace host {

/// Centres a game's module on a screen of about its own size, and has the stage stretch it over any other.
void fitToScreen(rt::Node& module);

/// Centres a module that was laid out for the stage's starting size, and notes its height in the context's `yOffset`.
void centreOnScreen(rt::Node& module, bool onBottomEdge = false);

} // namespace host
