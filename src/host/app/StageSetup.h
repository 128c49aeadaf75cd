#pragma once

#include "runtime/events/Subscription.h"

namespace host {

/// Gives the first window the size of settings `wid` and `hei`.
void applyWindowSize();

/// Sets the scale mode by setting `stg`. The subscription logs each new size of the stage in the no-scale modes.
rt::Subscription applyStageMode();

/// Sets the rendering quality by setting `qua`.
void applyQuality();

} // namespace host
