#pragma once

namespace host {

/// The step of start-up that registers the overlays of setting `ovr`, and then starts the quick launch.
void setUpPromotion();

} // namespace host
