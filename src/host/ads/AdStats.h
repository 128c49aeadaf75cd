#pragma once

#include "host/core/WrapperSlots.h"
#include "host/services/TrackingManager.h"

namespace host {

/// Counts one step of a rewarded video twice: by network, and by kind of video and network, which `detail` follows.
inline void trackRewardStep(const std::string& step, const std::string& videoType, const std::string& network,
                            const std::string& detail = {})
{
    TrackingManager::trackCustomEvent("rewardStats-" + step + "-" + network);
    TrackingManager::trackCustomEvent("rewardStats-" + step + "-" + videoType + "-" + network + detail);
}

/// An analytics event that the debug log shows too.
inline void logAndTrack(const std::string& event)
{
    textDebug(event);
    TrackingManager::trackCustomEvent(event);
}

} // namespace host
