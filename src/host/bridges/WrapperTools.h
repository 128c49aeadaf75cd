#pragma once

#include "host/bridges/Bridge.h"
#include "runtime/base/Singleton.h"

#include <string>
#include <vector>

namespace host {

/// One installed package.
struct PackageInfo
{
    static PackageInfo parseFromTabbedRow(std::string_view row);

    std::string packageId;
    std::optional<std::string> label;
};

/// The host's own native extension: the device log, the installed packages and a few SDKs. Unless it says otherwise,
/// an operation does nothing without the extension and ignores a failed call.
class WrapperTools : public rt::Singleton<WrapperTools>
{
public:
    using Text = std::optional<std::string>;

    static void logDebug(std::string_view tag, std::string_view message) { BRIDGE.tryCall("logDebug", {tag, message}); }
    static void logError(std::string_view tag, std::string_view message) { BRIDGE.tryCall("logError", {tag, message}); }
    static void makeToast(std::string_view text) { BRIDGE.tryCall("makeToast", {text}); }
    static void launchNabiStore(std::string_view appId) { BRIDGE.tryCall("launchNabiStore", {appId}); }

    /// These three give nothing without the extension, and throw when the call fails or its answer is no text.
    static std::optional<std::vector<PackageInfo>> getInstalledPackages();
    static std::optional<std::vector<std::string>> getInstalledPackageIDs();
    static std::optional<std::vector<Text>> getInstalledPackageLabels();

    /// Empty without the extension; throws when the call fails.
    static Text getLocaleCountry();
    /// A hash of 17 characters, on any device.
    static std::string getDeviceID();
    static std::string getAndroidID();

    static void initGameCircle();
    static void submitGameCircleScore(std::string_view scoreboardId, int score, std::string_view userData);
    static void showGameCircleScoreboard(std::string_view id) { traceAndCall("showGameCircleScoreboard", {id}); }
    static void setGameCircleAchievementProgress(std::string_view achievementId, double progress);
    static void showGameCircleAchievements() { traceAndCall("showGameCircleAchievements"); }

    static void initPocketChange(std::string_view appId) { traceAndCall("initPocketChange", {appId}); }
    static void initPocketChangeInTestMode(std::string_view id) { traceAndCall("initPocketChangeInTestMode", {id}); }
    static void showPocketChangeRewards() { traceAndCall("showPocketChangeRewards"); }
    static void showPocketChangeShop() { traceAndCall("showPocketChangeShop"); }

    static void initChartBoost(std::string_view appId, std::string_view appSignature);
    static void chartBoostShowInterstitial(std::string_view name = {});
    static void chartBoostShowMoreApps() { traceAndCall("chartBoostShowMoreApps"); }

    static void initMouseEvents() { BRIDGE.tryCall("initMouseEvents"); }
    /// -1 without the extension or when the call fails.
    static double getMouseX() { return askCoordinate("getMouseX"); }
    static double getMouseY() { return askCoordinate("getMouseY"); }

private:
    static constexpr Bridge BRIDGE{"com.holvane.wrappertools", "WrapperTools"};

    /// False when the call has not gone through.
    static bool traceAndCall(std::string_view function, const rt::Value::List& arguments = {});
    static double askCoordinate(std::string_view function);

    rt::Subscriptions gameCircleEvents_;
    rt::Subscription statusEvents_;
};

} // namespace host
