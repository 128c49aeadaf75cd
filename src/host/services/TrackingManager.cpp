/*
 * Sends game events to Flurry, Google Analytics or both, depending on which could be started. The
 * constructor tries each service and records the outcome in a flag. The static entry points fetch
 * the single instance, and `track` and `endSession` go by those flags, so a service that did not
 * start is passed over without an error.
 */
#include "host/services/TrackingManager.h"

#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/services/FlurrySdk.h"
#include "host/services/GoogleAnalyticsSdk.h"

namespace host {

TrackingManager::TrackingManager()
{
    startGoogle();
    startFlurry();
}

TrackingManager& TrackingManager::getInstance()
{
    return wrapper().ensure<TrackingManager>();
}

void TrackingManager::trackCustomEvent(const std::string& name)
{
    const TrackingManager& manager = getInstance();
    textDebug("TrackingManager: " + name);
    manager.track(name, {});
}

void TrackingManager::trackCustomEventWithParams(const std::string& event, const rt::Value& params)
{
    const TrackingManager& manager = getInstance();
    textDebug("TrackingManager:: trackCustomEventWithParams - " + event);
    manager.track(event, params);
}

// Fetching the instance makes the manager when there is none, which can start a session just to
// end it. `useFlurry_` stays true afterwards.
void TrackingManager::endSession()
{
    if (getInstance().useFlurry_)
        FlurrySdk::endSession();
}

// Both early returns leave `useGoogle_` false. It becomes true only after the launch view has been
// sent.
void TrackingManager::startGoogle()
{
    textDebug("Checking if we should create Google Analytic Tracking");
    const std::optional<std::string> trackingId = ALSettings::getSetting("ana");
    if (!trackingId)
        return;
    textDebug("Google-Analytics tracking code was found:" + *trackingId);
    textDebug("Checking if its supported.");
    if (!GoogleAnalyticsSdk::isSupported()) {
        textDebug("No supported.  Most likely extension is not enabled.");
        return;
    }
    textDebug("Google-Analytics is supported.  Creating instance and logging GameLaunch.");
    GoogleAnalyticsSdk::sendScreenView(*trackingId, "GameLaunch");
    useGoogle_ = true;
}

void TrackingManager::startFlurry()
{
    textDebug("Checking if we should create Flurry Tracking");
    const std::optional<std::string> key = ALSettings::getSetting("flr");
    if (!key)
        return;
    textDebug(std::string("Flurry API Key:") + MASKED_SECRET);
    useFlurry_ = guarded("Problem setting up flurry.", [&] {
        FlurrySdk::startSession(*key);
        textDebug("Flurry init complete.");
    });
}

void TrackingManager::track(const std::string& event, const rt::Value& params) const
{
    if (useFlurry_)
        FlurrySdk::logEvent(event, params);
    // Google gets the event as a screen view of the same name, so `params` reach Flurry alone.
    // `value()` relies on `startGoogle` having found `ana` before it set the flag.
    if (useGoogle_)
        GoogleAnalyticsSdk::sendScreenView(ALSettings::getSetting("ana").value(), event);
}

} // namespace host
