#pragma once

#include "host/core/IAppController.h"

namespace host {

// The steps of the delayed start-up that set up a player service. Each logs a failure in place of throwing it.

/// Gives the container its game services, with a provider for each of the settings `lts`, `sem`, `goo` and `agc`.
void setUpGameServices(IGameWrapper& container);

void setUpRemotePush();

/// By setting `not`.
void setUpPollChannels();

} // namespace host
