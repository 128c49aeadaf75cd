/*
 * Connects the push extension's status events to plain functions that log them and, for two of the
 * events, open a link. The constructor does the whole set-up: it checks the setting and the
 * device, subscribes, and then starts the service. The subscriptions are held in events_, and the
 * handlers keep no state of their own.
 */
#include "host/services/RemotePushManager.h"

#include "host/bridges/Bridge.h"
#include "host/core/ServiceSettings.h"
#include "host/core/WrapperSlots.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"sdk.gameThrive"};

std::string describe(const rt::Value& notification)
{
    return "payload=" + notification["rawPayload"].toString() + "," + notification["badgeValue"].toString() + "," +
           notification["title"].toString();
}

void openLinkOf(const rt::Value& notification)
{
    // A notification whose customData has no link text opens nothing.
    if (const std::optional<std::string> link = notification["customData"]["link"].text())
        wrapper().ctx->urlHandler->handleURL(SimpleURL::parseString(*link));
}

void onTokenRegistered()
{
    // Whoever has the token can send to this device.
    textDebug(std::string("token was registered: ") + MASKED_SECRET);
}

void onRegistrationFailed(const rt::StatusEvent& event)
{
    textDebug("reg failed: " + event.data["errorId"].toString() + "=" + event.data["errorMessage"].toString());
}

// Logs only. The link is left to the handlers for resuming and for a dismissed alert.
void onForegroundNotification(const rt::StatusEvent& event)
{
    textDebug("raw:" + event.data.toString());
    textDebug("onForegroundNotificationm, " + describe(event.data));
}

void onResumeNotification(const rt::StatusEvent& event)
{
    textDebug("onResumeNotification, " + describe(event.data));
    // The fields are walked for the log alone, so the link is tried even when customData is no
    // object.
    if (const auto* fields = event.data["customData"].as<rt::Value::Object>()) {
        for (const auto& [name, value] : *fields)
            textDebug(name + ": " + value.toString());
    }
    openLinkOf(event.data);
}

void onAlertDismissed(const rt::StatusEvent& event)
{
    textDebug("Alert dismissed, " + describe(event.data));
    openLinkOf(event.data);
}

} // namespace

RemotePushManager::RemotePushManager()
{
    const std::string appId = serviceSetting("pushAppId");
    // Tested from left to right, so an empty app id leaves the bridge unasked. Each of the three
    // can end the set-up, with active_ still false.
    if (appId.empty() || !BRIDGE.confirms("isSupported") || !BRIDGE.confirms("areNotificationsAvailable")) {
        textDebug("Push is not supported or is turned off...");
        return;
    }
    // An app that a notification has started may hear of it inside the first call.
    rt::Extension& sdk = BRIDGE.require();
    events_ += sdk.onStatus("tokenRegistered", onTokenRegistered);
    events_ += sdk.onStatus("tokenRegistrationFailed", onRegistrationFailed);
    events_ += sdk.onStatus("foregroundNotification", onForegroundNotification);
    events_ += sdk.onStatus("resumedFromNotification", onResumeNotification);
    events_ += sdk.onStatus("alertDismissed", onAlertDismissed);

    textDebug("Starting GameThrive...");
    sdk.call("init", {appId, serviceSetting("pushSenderId"), true});
    // Reached only if neither require nor init has thrown.
    active_ = true;
}

} // namespace host
