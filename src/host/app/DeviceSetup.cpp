/*
 * Holds the steps of start-up that depend on what the device offers. Each first checks its setting
 * or the device's support and returns early without it, then does its work inside a guard, so that
 * one failing service cannot stop the steps after it. They share no state here, and the rating
 * prompt alone leaves a result in the wrapper's slots.
 */
#include "host/app/DeviceSetup.h"

#include "host/bridges/AudioEnhancement.h"
#include "host/bridges/LocalNotifications.h"
#include "host/bridges/RatingPrompt.h"
#include "host/bridges/WrapperTools.h"
#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "runtime/data/Json.h"

namespace host {

namespace {

// Only writes the notification to the debug log; nothing is passed on to the game.
void onNotification(const rt::StatusEvent& event)
{
    textDebug("OnNotification");
    textDebug(event.code + ": " + event.data["title"].toString() + "/ " + event.data["message"].toString() + " /" +
              rt::toJson(event.data["extraData"]));
}

} // namespace

void deviceLog(std::string_view line)
{
    WrapperTools::logDebug("QFGameWrapper", line);
}

void setUpRatingPrompt()
{
    if (!ALSettings::has("rat") || !RatingPrompt::isSupported())
        return;
    textDebug("Setting up the rating prompt.");
    // The slot takes the guard's result, so a prompt whose creation has failed is not marked for
    // use. A setting that is present but is no number creates the prompt with 0.
    wrapper().useRatingPrompt = guarded("Error setting up the rating prompt",
                                        [] { RatingPrompt::create(ALSettings::getNumber("rat").value_or(0)); });
}

rt::Subscriptions setUpLocalNotifications()
{
    // Declared outside the guard, so that a failure halfway still returns the subscriptions made
    // before it. Without support the result is empty.
    rt::Subscriptions arrivals;
    if (!LocalNotifications::isSupported()) {
        textDebug("Local notifications are not supported.");
        return arrivals;
    }
    guarded("Error setting up local notifications", [&arrivals] {
        rt::Extension& service = LocalNotifications::create();
        for (const char* code : LocalNotifications::ARRIVALS)
            arrivals += service.onStatus(code, onNotification);
    });
    return arrivals;
}

void scheduleTestNotification()
{
    // Needs the exact value "true"; the setting merely being present is not enough.
    if (!ALSettings::is("loc", "true"))
        return;
    guarded("Error testing local notification", [] {
        LocalNotifications::schedule(
            {.id = 100,
             .secondsFromNow = 30,
             .title = "Come back!",
             .message = "Hey, you should come play some more.",
             .actionLabel = "Play now",
             .extraData = rt::Value::Object{{"coins", 50}, {"name", "Robin"}, {"type", "ONE_DAY"}}});
    });
}

void probeAudioEnhancement()
{
    // Uses failureOf instead of guarded because it wants the failure's text, which it logs with
    // its own lead. The early return inside leaves just the lambda and counts as no failure.
    const std::optional<std::string> failure = failureOf([] {
        textDebug("Checking for audio enhancement.");
        if (!AudioEnhancement::isSupported()) {
            textDebug("Audio enhancement is not activated.");
            return;
        }
        textDebug("Audio enhancement is supported.");
        textDebug("Starting audio enhancement.");
        AudioEnhancement::create();
    });
    if (failure)
        textDebug("Error starting audio enhancement:" + *failure);
}

} // namespace host
