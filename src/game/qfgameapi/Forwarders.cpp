/*
 * Turns typed calls into named calls on QFGameAPI::apiCall. Each method packs its arguments in a
 * fixed order under one call name, and those that return something convert the answer to a bool or
 * an optional text. Nothing is kept between calls. The call names are plain strings, so the
 * compiler will not notice a misspelt one.
 */
#include "game/qfgameapi/Forwarders.h"

#include "game/qfgameapi/QFGameAPI.h"

namespace game {

namespace {

/// A callback that was left out crosses as null.
rt::Value given(const rt::Value::Function& callback)
{
    // Null holds the callback's place in the argument list: a grant without callbacks still
    // crosses as six values, the last two null.
    return callback ? rt::Value(callback) : rt::Value();
}

} // namespace

void CoinsAPI::init(std::string_view appId, int gameId)
{
    QFGameAPI::apiCall("coinsInit", {appId, gameId});
}

bool CoinsAPI::loggedIn()
{
    // An answer that does not pass isTrue reads as not logged in.
    return QFGameAPI::apiCall("coinsGetLoggedIn").isTrue();
}

std::optional<std::string> CoinsAPI::username()
{
    return QFGameAPI::apiCall("coinsGetUsername").text();
}

void CoinsAPI::grantCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                             rt::Value::Function onSuccess, rt::Value::Function onFailed)
{
    QFGameAPI::apiCall("coinsGrant", {currency, amount, reason, trigger, given(onSuccess), given(onFailed)});
}

void CoinsAPI::spendCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                             rt::Value::Function onSuccess, rt::Value::Function onFailed)
{
    // Takes the same arguments in the same order as coinsGrant. The amount crosses unchanged, so
    // the call name alone tells spending from granting.
    QFGameAPI::apiCall("coinsSpend", {currency, amount, reason, trigger, given(onSuccess), given(onFailed)});
}

void GamedataAPI::subscribe(std::string_view email, std::string_view name, rt::Value::Function onSuccess,
                            rt::Value::Function onFailed)
{
    // A name that was left out crosses as an empty text, not as null, unlike the callbacks.
    QFGameAPI::apiCall("gamedataSubscribeEmail", {email, name, given(onSuccess), given(onFailed)});
}

void GamedataAPI::logStat(int stat, std::string_view data, rt::Value::Function onSuccess, rt::Value::Function onFailed)
{
    QFGameAPI::apiCall("gamedataLogStat", {stat, data, given(onSuccess), given(onFailed)});
}

void InsightsAPI::init(std::string_view applicationKey, std::string_view privateKey)
{
    QFGameAPI::apiCall("insightsInit", {applicationKey, privateKey});
}

void InsightsAPI::loadAB(std::string_view projectName)
{
    QFGameAPI::apiCall("insightsLoadAB", {projectName});
}

void InsightsAPI::recordEvent(std::string_view event)
{
    QFGameAPI::apiCall("insightsEvent", {event});
}

bool InsightsAPI::isABLoaded(std::string_view projectName)
{
    // False does not tell a project that is not loaded from a host that gives no answer.
    return QFGameAPI::apiCall("insightsIsABLoaded", {projectName}).isTrue();
}

std::optional<std::string> InsightsAPI::getABVariable(std::string_view projectName, std::string_view variable,
                                                      std::string_view defaultValue)
{
    // The default is merely passed along as the third argument. If the answer holds no text, the
    // caller gets an empty optional and not defaultValue, so it must bring its own fallback.
    return QFGameAPI::apiCall("insightsGetABVariable", {projectName, variable, defaultValue}).text();
}

} // namespace game
