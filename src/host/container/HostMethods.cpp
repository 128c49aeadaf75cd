/*
 * Registers, under the names games use, the functions behind a game's direct calls, and stores
 * them in the container's own method table. One helper per subject adds its group, and the last
 * function here runs them all. Most entries are thin lambdas that hold the container by reference
 * and pass the call on to it or to a static service, so they must not be called once the container
 * is gone. The table converts and counts arguments before an entry runs, which is why no entry
 * checks them itself.
 */
#include "host/container/HostMethods.h"

#include "host/ads/connector/RewardAdManagerPallix.h"
#include "host/bridges/Kivo.h"
#include "host/bridges/LocalNotifications.h"
#include "host/container/RewardMethods.h"
#include "host/core/FileStorage.h"
#include "host/core/ServiceSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFCoinsAPI.h"
#include "host/services/QFGameDataAPI.h"
#include "host/services/SharingManager.h"
#include "host/services/TrackingManager.h"

namespace host {

namespace {

using Text = const std::string&;

constexpr int GAME_NOTIFICATION_ID = 100;

void addAdvertMethods(GameWrapper& game)
{
    MethodTable& table = game.methods;
    // Both parameters have defaults, so a game may pass none, one or two arguments; the second is
    // accepted and ignored.
    table.add("showAdvertisement", [&game](Text location, Text) { game.showAdvertisement(location); }, {"", ""});
    table.add("chartBoostShowInterstitial", [&game](Text location) { game.showAdvertisement(location); }, {""});

    // Older games still call these.
    table.add("initChartBoost", [](Text, Text) {});
    // An empty entry still counts as known: the call gives a null value, where an unregistered
    // name would give `std::nullopt`. The argument count is checked even here, so this one needs
    // exactly one text.
    table.add("initPocketChange", [](Text) {});
    for (const char* name : {"chartBoostShowMoreApps", "showRewardScreen", "showShopScreen"})
        table.add(name, [] {});
}

void addGameServicesMethods(GameWrapper& game)
{
    MethodTable& table = game.methods;
    // A reference to the container's pointer, not a copy of it. Each call therefore sees the
    // service that is set at that moment, and has to test it for null again.
    IGameServicesAPI*& services = game.gameServicesAPI;
    table.add("usingGameServices", [&services] { return services != nullptr; });
    table.add("getGameServicesName", [&services] { return services ? services->getName() : "none"; });
    table.add("displayScoreboard", [&game](Text id) { game.displayScoreboard(id); });
    table.add("submitScore", [&game](Text id, double score, Text extra) { game.submitScore(id, score, extra); });
    table.add("grantAchievement", [&game](Text id) { game.grantAchievement(id); });
    // Without a service the answer is false, the same as for an achievement that has not been
    // earned.
    table.add("hasAchievement", [&services](Text id) { return services && services->hasAchievement(id); });
    table.add("hideScoreboard", [&services] {
        if (services)
            services->hideScoreboard();
    });
    table.add("showAchievements", [&services] {
        if (services)
            services->displayAchievements();
    });
}

// Pallix goes first when it is in the slot, and takes the time last instead of second. Otherwise
// the device's own notifications are used, all under the one id. When neither is there the request
// is dropped, and the game is not told.
void scheduleLocalNotification(double time, Text title, Text message)
{
    if (RewardAdManagerPallix::inSlot())
        Pallix::getInstance().enableLocalNotificationWithDelay(title, message, time);
    else if (LocalNotifications::isSupported())
        LocalNotifications::schedule({GAME_NOTIFICATION_ID, time, title, message});
}

void addDeviceMethods(GameWrapper& game)
{
    MethodTable& table = game.methods;
    table.add("getConfigVariable", [](Text name) { return GameConfig::get(name); });
    table.add("getFilePath", [](Text name) { return FileStorage::getFilePath(name); });
    table.add("isPackageInstalled", [&game](Text id) { return game.packages.isPackageInstalled(id); });
    table.add("addFakePackageId", [&game](Text id) { game.packages.addFakePackageId(id); });
    table.add("getDeviceId", Kivo::getKivo);
    table.add("scheduleLocalNotification", scheduleLocalNotification);
    table.add("shareImage", SharingManager::shareImage);
    table.add("shareText", SharingManager::shareText);
}

void addReportingMethods(GameWrapper& game)
{
    MethodTable& table = game.methods;
    table.add("reportGameState", [&game](Text state) { game.reportGameState(state); });
    // `params` has no default, so a game must pass two arguments, but the second may be null,
    // which is tracked as an empty value.
    table.add("logEvent", [](Text event, const std::optional<rt::Value::Object>& params) {
        TrackingManager::trackCustomEventWithParams(event, params ? rt::Value(*params) : rt::Value());
    });
    // The three defaults belong to the last three parameters, so a game can leave those out from
    // the right only.
    table.add("gamedataSubscribeEmail", QFGameDataAPI::subscribe, {"", nullptr, nullptr});
    table.add("gamedataLogStat", QFGameDataAPI::logStat, {"", nullptr, nullptr});
}

void coinsInit(Text appId, int gameId)
{
    QFCoinsAPI::getCurrencySchemas();
    QFCoinsAPI::loginFromDevice(rt::orNull(Kivo::getKivo()), gameId);
    // The handler runs after this call has returned, so it keeps its own copy of `appId` rather
    // than the reference.
    QFCoinsAPI::self().onAuth = [appId](const rt::Value&) { QFCoinsAPI::grantAppInstall(appId); };
}

void addCoinsMethods(MethodTable& table)
{
    table.add("coinsInit", coinsInit);
    table.add("coinsGetLoggedIn", [] { return QFCoinsAPI::self().loggedIn; });
    // Until login the name is "Guest", whatever `username` holds.
    table.add("coinsGetUsername", [] { return QFCoinsAPI::self().loggedIn ? QFCoinsAPI::self().username : "Guest"; });
    table.add("coinsGrant", QFCoinsAPI::grantCurrency, {nullptr, nullptr});
    table.add("coinsSpend", QFCoinsAPI::spendCurrency, {nullptr, nullptr});
}

void addStoreMethods(GameWrapper& game, IAppController& controller)
{
    MethodTable& table = game.methods;
    table.add("onOpenAppPurchasePage", [&game](Text packageName) { game.onOpenAppPurchasePage(packageName); });
    // The address is looked up at each call, not at registration. The controller is held by
    // reference and must outlive the table's entries.
    table.add("showMorePocketChangeGames",
              [&controller] { controller.showMoreGames({}, serviceUrl("partnerGamesUrl")); });
}

} // namespace

// Adding a name twice replaces the earlier entry without notice. The groups share no name at
// present, so their order is free; a new method needs a name that none of them uses.
void addHostMethods(GameWrapper& container, IAppController& controller)
{
    addAdvertMethods(container);
    addRewardMethods(container.methods);
    addGameServicesMethods(container);
    addDeviceMethods(container);
    addReportingMethods(container);
    addCoinsMethods(container.methods);
    addStoreMethods(container, controller);
}

} // namespace host
