#pragma once

namespace host {

/// On Google Play the mediation connector takes the place of the overlays and of the poll channels.
bool connectorPromotes();

/// The step of start-up that registers the overlays of setting `ovr`, and then starts the quick launch.
void setUpPromotion();

} // namespace host
