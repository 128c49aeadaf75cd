/*
 * Forwards the game's calls to the one QFGameAPIClass, which holds the instance, the ready flags
 * and the values the host writes. Two routes lead to the host. Commands go through send(), which
 * adds the game id and needs both an instance and a ready container. Direct calls go through
 * call(), which needs an instance but not the container's readiness, and can bring back a value.
 * create() has to run before either route is used.
 */
#include "game/qfgameapi/QFGameAPI.h"

#include "game/qfgameapi/QFGameAPIClass.h"
#include "runtime/base/Console.h"

namespace game {

void QFGameAPI::define(rt::Domain& domain)
{
    domain.define<QFGameAPIClass>(protocol::GameApiClass::QUALIFIED_NAME);
}

QFGameAPI& QFGameAPI::create(rt::Stage& stage, std::string gameId)
{
    QFGameAPIClass& api = QFGameAPIClass::self();
    if (api.instance_)
        throw std::logic_error("QFGameAPI Already Initialized.");
    // The constructor is private, so the instance is built with new here; std::make_shared could
    // not reach it.
    api.instance_.reset(new QFGameAPI(stage, std::move(gameId)));
    // This and the next line overwrite whatever these fields held, so a platform or config written
    // by the host before create() would be lost.
    api.platform = "willBeSetAfterAPIReadyEvent";
    api.config.emplace();
    return *api.instance_;
}

QFGameAPI& QFGameAPI::getInstance()
{
    // The class object may itself be absent here, so the pointer is tested before its instance_ is
    // read.
    const QFGameAPIClass* api = QFGameAPIClass::getInstance();
    if (!api || !api->instance_)
        throw std::logic_error("QFGameAPI Not initialized; call create(Stage,gameId).");
    return *api->instance_;
}

void QFGameAPI::gameReady()
{
    // Called only for its exception: without an instance the ready flag would be set and
    // CONTAINER_READY would be raised to nobody.
    getInstance();
    QFGameAPIClass::self().gameReady();
}

bool QFGameAPI::isContainerReady()
{
    return QFGameAPIClass::self().containerReady_;
}

const std::string& QFGameAPI::platform()
{
    return QFGameAPIClass::self().platform;
}

const std::string& QFGameAPI::playerName()
{
    return QFGameAPIClass::self().playerName;
}

protocol::ConfigAPI QFGameAPI::config()
{
    // Before create() there is no config, so the caller gets a default one. The result is a copy,
    // and changing it does not reach the host.
    return QFGameAPIClass::self().config.value_or(protocol::ConfigAPI());
}

void QFGameAPI::setGameHandlesBackButton(bool handles)
{
    QFGameAPIClass::self().gameHandlesBackButton = handles;
}

void QFGameAPI::submitStat(std::string_view name, int value, bool displayLeaderboard, std::string_view type)
{
    // Checked before send(), so a wrong type is reported as such even when there is no instance or
    // the container is not ready.
    if (type != STAT_TYPE_MIN && type != STAT_TYPE_MAX && type != STAT_TYPE_REPLACE)
        throw std::invalid_argument("Invalid stat type.  Valid types are QFGameAPI.STAT_TYPE_MIN, "
                                    "QFGameAPI.STAT_TYPE_MAX, QFGameAPI.STAT_TYPE_REPLACE");
    send(protocol::CMD_RECEIVE_STAT, {name, value, displayLeaderboard, type});
}

void QFGameAPI::show3rdPartyAd(std::string_view location, std::string_view extraData)
{
    call("showAdvertisement", {location, extraData});
}

void QFGameAPI::submitScore(std::string_view scoreboardId, double score, std::string_view extra)
{
    call("submitScore", {scoreboardId, score, extra});
}

bool QFGameAPI::isPackageInstalled(std::string_view packageId)
{
    rt::trace("[QFGameAPI] Checking if package is installed: " + std::string(packageId));
    return call("isPackageInstalled", {packageId}).isTrue();
}

void QFGameAPI::initChartBoost(std::string_view appId, std::string_view appSignature)
{
    call("initChartBoost", {appId, appSignature});
}

void QFGameAPI::chartBoostShowInterstitial(std::string_view location)
{
    call("chartBoostShowInterstitial", {location});
}

void QFGameAPI::showRewardsOverlay(std::string_view location, std::string_view extraData)
{
    call("showRewardsOverlay", {location, extraData});
}

rt::Value QFGameAPI::apiCall(std::string_view func, const rt::Value::List& arguments)
{
    return QFGameAPIClass::self().apiCall(func, arguments);
}

void QFGameAPI::send(const std::string& command, const rt::Value::List& arguments)
{
    const QFGameAPI& instance = getInstance();
    QFGameAPIClass::self().containerDispatch(command, instance.gameId_, arguments);
}

rt::Value QFGameAPI::call(std::string_view func, const rt::Value::List& arguments)
{
    // The reference is dropped; the line is here to throw when there is no instance, a check that
    // apiCall() does not make.
    getInstance();
    return apiCall(func, arguments);
}

} // namespace game
