#pragma once

#include "host/container/GameWrapper.h"

namespace host {

/// Fills the container's table with every method that a game can call by name.
void addHostMethods(GameWrapper& container, IAppController& controller);

} // namespace host
