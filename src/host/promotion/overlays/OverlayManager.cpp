/*
 * Owns the registered overlays, offers each of them a location to check, and registers the actions
 * that overlays can call. Some of those callbacks capture this manager, so it must live for as
 * long as actions can run.
 */
#include "host/promotion/overlays/OverlayManager.h"

#include "host/core/WrapperSlots.h"
#include "host/promotion/overlays/ActionManager.h"
#include "host/promotion/overlays/XMLOverlay.h"
#include "host/services/DeviceSharedObject.h"
#include "runtime/base/Text.h"

namespace host {

namespace {

void setVar(const std::string& key, const std::string& value)
{
    DeviceSharedObject::write(key, value);
}

void openApp(const std::string& packageName)
{
    textDebug("Opening app:" + packageName);
    if (IAppController* controller = wrapper().appController)
        controller->gameWrapper().onOpenAppPurchasePage(packageName);
}

// The member pointer picks which outcome to report; without a reward manager nothing happens.
void endVideo(void (IRewardAdManager::*outcome)())
{
    if (IRewardAdManager* rewards = wrapper().rewardAdManager)
        (rewards->*outcome)();
}

} // namespace

OverlayManager::OverlayManager()
{
    ActionManager::registerAction("setVar", setVar);
    ActionManager::registerAction("openApp", openApp);
    for (const char* action : {"closeOverlay", "close"})
        ActionManager::registerAction(action, [this](const std::string& name) { closeOverlay(name); });
    ActionManager::registerAction("rewardedVideoFail", [] { endVideo(&IRewardAdManager::videoFail); });
    ActionManager::registerAction("rewardedVideoSuccess", [] { endVideo(&IRewardAdManager::videoSuccess); });
}

// Defined here, where XMLOverlay is a complete type, as deleting the overlays requires.
OverlayManager::~OverlayManager() = default;

void OverlayManager::registerOverlay(const std::string& entry)
{
    auto& manager = wrapper().ensure<OverlayManager>();
    textDebug("registering overlay:" + entry);
    const std::vector<std::string> pieces = rt::split(entry, ",");
    // The entry is a name and up to two alignments, passed on in reverse: "promo,top,left" calls
    // setAlign("left", "top"), "promo,top" gives an empty first argument, and "promo" makes no
    // call. Registering a name twice makes two overlays.
    XMLOverlay& overlay = *manager.overlays_.emplace_back(std::make_unique<XMLOverlay>(pieces[0]));
    if (pieces.size() > 1)
        overlay.setAlign(pieces.size() > 2 ? pieces[2] : "", pieces[1]);
}

void OverlayManager::checkOverlaysWithGameLocation(const std::string& location)
{
    const auto& manager = wrapper().ensure<OverlayManager>();
    textDebug("Check overlay with location of:" + location);
    for (const auto& overlay : manager.overlays_)
        overlay->checkOverlay(location);
}

void OverlayManager::closeOverlay(const std::string& name)
{
    // Does not stop at the first match, so overlays that share a name are all closed.
    for (const auto& overlay : overlays_) {
        if (overlay->overlayName == name) {
            // Set first, so that it already holds while close runs.
            overlay->closedByUser = true;
            overlay->close();
        }
    }
}

} // namespace host
