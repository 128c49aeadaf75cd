/*
 * Turns each public method into a call of the extension by name. `__func__` supplies that name, so
 * renaming a method changes which function is called, and the compiler does not notice. Arguments
 * travel as a list in which position alone tells them apart. Answers come back either as the
 * return value, reduced to a text or a flag, or later as a status event for the target.
 */
#pragma once

#include "host/ads/connector/PallixEvent.h"
#include "host/bridges/Bridge.h"
#include "runtime/base/Singleton.h"
#include "runtime/base/Text.h"

namespace host {

/// Refuses a second `Pallix` before it can take the place of the first.
class OnlyPallix
{
protected:
    // Protected, so it runs only as part of a derived object; `Pallix` names this base first for
    // the check to precede its registration.
    OnlyPallix();
};

/// The publisher's mediation connector, which chooses networks and shows adverts by itself. This holds no logic: each
/// operation calls the extension's function of the same name, and each status report is one event. When the extension
/// is missing or a call fails, nothing is done, a text is absent and a flag is false.
class Pallix : private OnlyPallix, public rt::Singleton<Pallix>
{
public:
    using Text = std::optional<std::string>;

    /// For `getInstance` alone.
    Pallix();
    /// Starts the connector on first use.
    static Pallix& getInstance();

    /// Reports are dropped until there is a target.
    void setEventDispatcher(std::shared_ptr<rt::EventDispatcher> target) { target_ = std::move(target); }

    void setSuccessAdsAutoMode(Text achievement, Text reward, bool useGameGUI)
    {
        // The call has to stand directly in the method: inside a lambda or a shared helper,
        // `__func__` would give that function's name. An absent text still takes up its place in
        // the list, so the arguments after it do not move.
        call(__func__, {achievement, reward, useGameGUI});
    }
    void loadSuccessAd(Text achievement, Text reward, bool useGameGUI)
    {
        call(__func__, {achievement, reward, useGameGUI});
    }
    void showSuccessAd(Text tag, Text filterName) { call(__func__, {tag, filterName}); }
    void filterSuccessAds(Text filterName, Text keywords) { call(__func__, {filterName, keywords}); }
    void setSuccessAdsVars(Text network, Text json) { call(__func__, {network, json}); }
    // An empty result may mean that the extension is missing, that the call failed or that the
    // answer held no text; the caller cannot tell these apart.
    Text getSuccessAdNetworkName(Text filterName) { return call(__func__, {filterName}).text(); }
    Text getSuccessAdNetworkType(Text filterName) { return call(__func__, {filterName}).text(); }
    Text getSuccessAdNetworkTags(Text filterName) { return call(__func__, {filterName}).text(); }
    // False is also the answer when the call fails, so it does not prove that the game has to
    // supply the interface.
    bool doesSuccessAdProvideGUI(Text filterName) { return call(__func__, {filterName}).isTrue(); }

    void setHelperAdsAutoMode(Text caption, Text enticement, Text reward, Text button, bool useGameGUI)
    {
        // Four texts of one type stand side by side here, so the compiler does not catch two that
        // are swapped. The order has to be the one that the extension's function expects.
        call(__func__, {caption, enticement, reward, button, useGameGUI});
    }
    void loadHelperAd(Text caption, Text enticement, Text reward, Text button, bool useGameGUI)
    {
        call(__func__, {caption, enticement, reward, button, useGameGUI});
    }
    void showHelperAd(Text tag, Text filterName) { call(__func__, {tag, filterName}); }
    void filterHelperAds(Text filterName, Text keywords) { call(__func__, {filterName, keywords}); }
    void setHelperAdsVars(Text network, Text json) { call(__func__, {network, json}); }
    Text getHelperAdNetworkName(Text filterName) { return call(__func__, {filterName}).text(); }
    Text getHelperAdNetworkType(Text filterName) { return call(__func__, {filterName}).text(); }
    Text getHelperAdNetworkTags(Text filterName) { return call(__func__, {filterName}).text(); }
    bool doesHelperAdProvideGUI(Text filterName) { return call(__func__, {filterName}).isTrue(); }

    void setNeutralAdsAutoMode(Text caption, Text body, bool useGameGUI)
    {
        // This kind takes a caption and a body but no reward, so its list is not interchangeable
        // with those of the other two kinds.
        call(__func__, {caption, body, useGameGUI});
    }
    void loadNeutralAd(Text caption, Text body, bool useGameGUI) { call(__func__, {caption, body, useGameGUI}); }
    void showNeutralAd(Text tag, Text filterName) { call(__func__, {tag, filterName}); }
    void filterNeutralAds(Text filterName, Text keywords) { call(__func__, {filterName, keywords}); }
    void setNeutralAdsVars(Text network, Text json) { call(__func__, {network, json}); }
    Text getNeutralAdNetworkName(Text filterName) { return call(__func__, {filterName}).text(); }
    Text getNeutralAdNetworkType(Text filterName) { return call(__func__, {filterName}).text(); }
    Text getNeutralAdNetworkTags(Text filterName) { return call(__func__, {filterName}).text(); }
    bool doesNeutralAdProvideGUI(Text filterName) { return call(__func__, {filterName}).isTrue(); }

    void rewardedAdSetupComplete() { call(__func__); }

    void showInterstitialAd() { call(__func__); }
    void suspendAdsForHours(int hours) { call(__func__, {hours}); }
    void enterGameScreen(Text name, bool allowOverlays) { call(__func__, {name, allowOverlays}); }
    void leaveGameScreen() { call(__func__); }
    void showMoreGames() { call(__func__); }
    void showNewsletter() { call(__func__); }

    void reportAchievement(Text name) { call(__func__, {name}); }
    void reportAttribution(Text vendor, Text userType) { call(__func__, {vendor, userType}); }
    void promptIncentive(Text name, Text text) { call(__func__, {name, text}); }
    // A failed call looks the same as a reward that has not been granted.
    bool isIncentiveRewardGranted(Text name) { return call(__func__, {name}).isTrue(); }

    void enableLocalNotification(Text message) { call(__func__, {message}); }
    void enableLocalNotificationWithDelay(Text title, Text message, double seconds)
    {
        // The delay is handed over as an integer, so a fraction of a second does not reach the
        // extension.
        call(__func__, {title, message, rt::toInt(seconds)});
    }
    void disableLocalNotification() { call(__func__); }

    // False without the extension as well, so a caller can ask this first and needs no separate
    // test for the connector.
    bool arePushNotificationsAvailable() { return call(__func__).isTrue(); }
    void setPushNotificationsChannel(Text channel) { call(__func__, {channel}); }
    void enablePushNotifications() { call(__func__); }
    void disablePushNotifications() { call(__func__); }
    bool arePushNotificationsEnabled() { return call(__func__).isTrue(); }

    void showMultiplayerWall() { call(__func__); }
    // No state of a multiplayer game is kept here, so nothing checks that one has begun before a
    // score is reported, completed or cancelled. The order of these calls is up to the caller.
    void updateMultiplayerScore(int score) { call(__func__, {score}); }
    void completeMultiplayerGame(int score) { call(__func__, {score}); }
    void cancelMultiplayerGame() { call(__func__); }

private:
    // Static, because a call needs nothing from the instance; the two fields below serve only the
    // reports that come back.
    static rt::Value call(std::string_view function, const rt::Value::List& arguments = {});
    void handleStatusEvent(const rt::StatusEvent& event) const;

    // Shared ownership keeps the target alive for as long as reports may be sent to it.
    std::shared_ptr<rt::EventDispatcher> target_;
    // Stays empty when the extension cannot be opened. Its callback uses `this`, so it belongs to
    // the instance.
    rt::Subscription statusEvents_;
};

} // namespace host
