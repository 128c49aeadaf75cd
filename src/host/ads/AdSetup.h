#pragma once

namespace host {

/// The start-up's step for advertising. It fills both manager slots, with the connector's managers when setting `vzl`
/// is present, and then makes an adapter for each network whose key is present. What fails is logged and left out.
void setupImmediateAdNetworks();

} // namespace host
