#pragma once

#include "host/ads/connector/PallixEvent.h"
#include "host/bridges/Bridge.h"
#include "runtime/base/Singleton.h"
#include "runtime/base/Text.h"

namespace host {

/// One of the connector's three kinds of rewarded advert. All have the same functions and events, under names of their
/// own.
struct PallixAdKind
{
    std::string_view setAutoMode, load, show, filter, setVars, networkName, networkType, networkTags, providesGUI;
    PallixEvent::Type ready, unavailable, dismissed, failed, granted;
};

/// Refuses a second `Pallix` before it can take the place of the first.
class OnlyPallix
{
protected:
    OnlyPallix();
};

/// The publisher's mediation connector, which chooses networks and shows adverts by itself. This holds no logic: each
/// operation is one call, and each status report one event. When the extension is missing or a call fails, nothing is
/// done, a text is absent and a flag is false.
class Pallix : private OnlyPallix, public rt::Singleton<Pallix>
{
public:
    using Text = std::optional<std::string>;
    /// Success: achievement text, reward text. Helper: caption, enticement text, reward text, button label. Neutral:
    /// caption, body text.
    using AdTexts = rt::Value::List;

    static const PallixAdKind SUCCESS;
    static const PallixAdKind HELPER;
    static const PallixAdKind NEUTRAL;

    /// For `getInstance` alone.
    Pallix();
    /// Starts the connector on first use.
    static Pallix& getInstance();

    /// Reports are dropped until there is a target.
    void setEventDispatcher(std::shared_ptr<rt::EventDispatcher> target) { target_ = std::move(target); }

    void setAdsAutoMode(const PallixAdKind& kind, AdTexts texts, bool useGameGUI);
    void loadAd(const PallixAdKind& kind, AdTexts texts, bool useGameGUI);
    void showAd(const PallixAdKind& kind, Text tag, Text filterName) { call(kind.show, {tag, filterName}); }
    void filterAds(const PallixAdKind& kind, Text name, Text keywords) { call(kind.filter, {name, keywords}); }
    void setAdsVars(const PallixAdKind& kind, Text network, Text json) { call(kind.setVars, {network, json}); }
    Text getAdNetworkName(const PallixAdKind& kind, Text filter) { return call(kind.networkName, {filter}).text(); }
    Text getAdNetworkType(const PallixAdKind& kind, Text filter) { return call(kind.networkType, {filter}).text(); }
    Text getAdNetworkTags(const PallixAdKind& kind, Text filter) { return call(kind.networkTags, {filter}).text(); }
    bool doesAdProvideGUI(const PallixAdKind& kind, Text filter) { return call(kind.providesGUI, {filter}).isTrue(); }
    void rewardedAdSetupComplete() { call("rewardedAdSetupComplete"); }

    void showInterstitialAd() { call("showInterstitialAd"); }
    void suspendAdsForHours(int hours) { call("suspendAdsForHours", {hours}); }
    void enterGameScreen(Text name, bool allowOverlays) { call("enterGameScreen", {name, allowOverlays}); }
    void leaveGameScreen() { call("leaveGameScreen"); }
    void showMoreGames() { call("showMoreGames"); }
    void showNewsletter() { call("showNewsletter"); }

    void reportAchievement(Text name) { call("reportAchievement", {name}); }
    void reportAttribution(Text vendor, Text userType) { call("reportAttribution", {vendor, userType}); }
    void promptIncentive(Text name, Text text) { call("promptIncentive", {name, text}); }
    bool isIncentiveRewardGranted(Text name) { return call("isIncentiveRewardGranted", {name}).isTrue(); }

    void enableLocalNotification(Text message) { call("enableLocalNotification", {message}); }
    void enableLocalNotificationWithDelay(Text title, Text message, double seconds)
    {
        call("enableLocalNotificationWithDelay", {title, message, rt::toInt(seconds)});
    }
    void disableLocalNotification() { call("disableLocalNotification"); }

    bool arePushNotificationsAvailable() { return call("arePushNotificationsAvailable").isTrue(); }
    void setPushNotificationsChannel(Text channel) { call("setPushNotificationsChannel", {channel}); }
    void enablePushNotifications() { call("enablePushNotifications"); }
    void disablePushNotifications() { call("disablePushNotifications"); }
    bool arePushNotificationsEnabled() { return call("arePushNotificationsEnabled").isTrue(); }

    void showMultiplayerWall() { call("showMultiplayerWall"); }
    void updateMultiplayerScore(int score) { call("updateMultiplayerScore", {score}); }
    void completeMultiplayerGame(int score) { call("completeMultiplayerGame", {score}); }
    void cancelMultiplayerGame() { call("cancelMultiplayerGame"); }

private:
    static rt::Value call(std::string_view function, const rt::Value::List& arguments = {});
    void handleStatusEvent(const rt::StatusEvent& event) const;

    std::shared_ptr<rt::EventDispatcher> target_;
    rt::Subscription statusEvents_;
};

} // namespace host
