#pragma once

#include "runtime/display/Node.h"

namespace host {

/// Centres a game's module on a screen of about its own size, and has the stage stretch it over any other.
void fitToScreen(rt::Node& module);

} // namespace host
