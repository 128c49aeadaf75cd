#include "host/bridges/WrapperTools.h"

#include "host/bridges/DeviceId.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"

#include <stdexcept>

namespace host {

namespace {

constexpr std::size_t SHORTEST_PACKAGE_ROW = 10;

constexpr struct
{
    const char* code;
    const char* line;
} GAME_CIRCLE_EVENTS[] = {
    {"qfGameCircleInitError", "GameCircle Init Error Event: "},
    {"qfGameCircleReady", "GameCircle Ready Event: "},
    {"qfScoreSubmitError", "GameCircle Score Submit Error Event: "},
    {"qfScoreSubmit", "GameCircle Score Submit Event: "},
};

} // namespace

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row)
{
    const std::vector<std::string> fields = rt::split(row, "\t");
    return {fields[0], fields.size() > 1 ? std::optional(fields[1]) : std::nullopt};
}

std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages()
{
    if (!BRIDGE.present())
        return std::nullopt;
    const Text rows = BRIDGE.call("getInstalledPackages").text();
    if (!rows)
        throw std::runtime_error("the list of installed packages is no text");

    std::vector<PackageInfo> packages;
    for (const std::string& row : rt::split(*rows, "\n")) {
        if (rt::characterCount(row) >= SHORTEST_PACKAGE_ROW)
            packages.push_back(PackageInfo::parseFromTabbedRow(row));
    }
    return packages;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs()
{
    const auto packages = getInstalledPackages();
    if (!packages)
        return std::nullopt;
    std::vector<std::string> ids;
    for (const PackageInfo& package : *packages)
        ids.push_back(package.packageId);
    return ids;
}

std::optional<std::vector<WrapperTools::Text>> WrapperTools::getInstalledPackageLabels()
{
    const auto packages = getInstalledPackages();
    if (!packages)
        return std::nullopt;
    std::vector<Text> labels;
    for (const PackageInfo& package : *packages) {
        if (package.label != "")
            labels.push_back(package.label);
    }
    return labels;
}

WrapperTools::Text WrapperTools::getLocaleCountry()
{
    return BRIDGE.present() ? BRIDGE.call("getLocaleCountry").text() : "";
}

std::string WrapperTools::getDeviceID()
{
    const Text native = BRIDGE.tryCall("getAndroidID").value_or(rt::Value()).text();
    return hashDeviceText(native ? *native : getUniqueID());
}

std::string WrapperTools::getAndroidID()
{
    rt::trace("getAndroidID has been deprecated, please use getDeviceID instead.");
    return getDeviceID();
}

void WrapperTools::initGameCircle()
{
    rt::Extension* extension = BRIDGE.open();
    if (!extension)
        return;
    self().gameCircleEvents_.clear();
    for (const auto& [code, line] : GAME_CIRCLE_EVENTS) {
        self().gameCircleEvents_ += extension->onStatus(code, [line = std::string(line)](const rt::StatusEvent& event) {
            logDebug("WrapperToolsLib", line + event.code + " " + event.level);
        });
    }
    BRIDGE.tryCall("initGameCircle");
}

void WrapperTools::submitGameCircleScore(std::string_view scoreboardId, int score, std::string_view userData)
{
    BRIDGE.tryCall("submitGameCircleScore", {scoreboardId, score, userData});
}

void WrapperTools::setGameCircleAchievementProgress(std::string_view achievementId, double progress)
{
    traceAndCall("setGameCircleAchievementProgress", {achievementId, progress});
}

void WrapperTools::initChartBoost(std::string_view appId, std::string_view appSignature)
{
    rt::Extension* extension = BRIDGE.open();
    if (!extension)
        return;
    self().statusEvents_ = extension->addEventListener(
        rt::StatusEvent::STATUS, [](const rt::StatusEvent& event) { logDebug("EVENT", event.code); });
    traceAndCall("initChartBoost", {appId, appSignature});
}

void WrapperTools::chartBoostShowInterstitial(std::string_view name)
{
    logDebug("WrapperTools", "chartBoostShowInterstitial");
    if (!traceAndCall("chartBoostShowInterstitial", name.empty() ? rt::Value::List() : rt::Value::List{name}))
        logDebug("WrapperTools", "chartBoostShowInterstitial Error");
}

bool WrapperTools::traceAndCall(std::string_view function, const rt::Value::List& arguments)
{
    if (!BRIDGE.present())
        return false;
    rt::trace("[WrapperTools] Call " + std::string(function));
    return BRIDGE.tryCall(function, arguments).has_value();
}

double WrapperTools::askCoordinate(std::string_view function)
{
    return BRIDGE.tryCall(function).value_or(-1).number().value_or(0);
}

} // namespace host
