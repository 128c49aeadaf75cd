/*
 * Creates the player services that the settings ask for, and has the wrapper own them. Each
 * creation is guarded by itself, so one that fails is logged and the next still gets its turn.
 */
#include "host/app/ServiceSetup.h"

#include "host/app/PromotionSetup.h"
#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/services/QFNotifyExtension.h"
#include "host/services/RemotePushManager.h"
#include "host/services/gameservices/AmazonGameCircleService.h"
#include "host/services/gameservices/GameServicesManager.h"
#include "host/services/gameservices/GooglePlayGameService.h"
#include "host/services/gameservices/LootsieService.h"
#include "host/services/gameservices/SessionMService.h"

namespace host {

namespace {

template <class Provider>
void startProvider(std::string_view key, const std::string& failureLine)
{
    // Only the presence of the setting counts here, not its value.
    if (ALSettings::has(key))
        guarded(failureLine, [] { wrapper().own<Provider>(); });
}

} // namespace

void setUpGameServices(IGameWrapper& container)
{
    // Set before the providers are made. The container merely borrows the manager, which belongs
    // to the wrapper.
    container.gameServicesAPI = &wrapper().own<GameServicesManager>();
    startProvider<LootsieService>("lts", "Error creating LootsieService");
    startProvider<SessionMService>("sem", "Error creating SessionMService");
    startProvider<GooglePlayGameService>("goo", "Error creating GooglePlayGameService");
    startProvider<AmazonGameCircleService>("agc", "Error creating AmazonGameCircleService");
}

void setUpRemotePush()
{
    guarded("Error creating RemotePushManager", [] { wrapper().own<RemotePushManager>(); });
}

void setUpPollChannels()
{
    if (!ALSettings::has("not"))
        return;
    textDebug("Notifications enabled:");
    for (const std::string& channel : ALSettings::getList("not")) {
        textDebug("Creating poll service for:" + channel);
        // With the connector in charge the channels are logged, but none is polled.
        if (connectorPromotes()) {
            textDebug("Using Pallix to notify channel:" + channel);
            continue;
        }
        // Capturing `channel` by reference is enough, because failureOf runs the call within this
        // turn of the loop.
        const auto poll = [&channel] { QFNotifyExtension().checkPollService(channel, ALSettings::getSetting("ctx")); };
        // A failure is logged for its own channel and the loop goes on.
        if (const std::optional<std::string> failure = failureOf(poll))
            textDebug("Error creating poll service:" + *failure);
    }
}

} // namespace host
