#include "host/app/PromotionSetup.h"

#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/promotion/QuickLaunchManager.h"
#include "host/promotion/overlays/OverlayManager.h"

namespace host {

bool connectorPromotes()
{
    return ALSettings::has("vzl") && ALSettings::is("ctx", "googleplay");
}

void setUpPromotion()
{
    // With or without overlays, so that it outlives the controller, which tells it of every state.
    wrapper().ensure<OverlayManager>();
    if (connectorPromotes()) {
        textDebug("Skipping overlays, using pallix");
    } else if (ALSettings::has("ovr")) {
        textDebug("Setting up game overlays");
        for (const std::string& entry : ALSettings::getList("ovr"))
            OverlayManager::registerOverlay(entry);
    }

    textDebug("Creating QuickLaunchManager");
    wrapper().ensure<QuickLaunchManager>();
}

} // namespace host
