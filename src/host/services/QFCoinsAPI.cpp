/*
 * Asks the coins service for a login, balances, apps and currencies, and moves currency.
 * `takeLogin` keeps the credentials that `sendAsUser` puts into later calls and then asks for the
 * balance and the apps; calls made for a user before the login are dropped. Replies reach the take
 * methods through callbacks made by `into`, and these update what the client holds. Installs
 * reported while the app list is still awaited stay in `waitingInstalls_` until `takeApps` passes
 * them on.
 */
#include "host/services/QFCoinsAPI.h"

#include "host/core/ServiceSettings.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"
#include "runtime/net/Url.h"

#include <algorithm>

namespace host {

namespace {

/// The entries of a list, or the values of an object, by the text of their field `key`, in order. Nothing when the
/// reply is neither, or has entries but none with that field.
std::optional<std::vector<std::pair<std::string, rt::Value>>> entriesBy(std::string_view key, const rt::Value& reply)
{
    // By "app_id", [{"app_id": 7}, {"x": 1}] gives one pair under "7", and an empty list gives an
    // empty result. [{"x": 1}] gives nothing at all, so that callers can tell an empty answer from
    // an unfit one.
    rt::Value::List entries;
    if (const auto* list = reply.as<rt::Value::List>()) {
        entries = *list;
    } else if (const auto* object = reply.as<rt::Value::Object>()) {
        for (const auto& [name, entry] : *object)
            entries.push_back(entry);
    } else {
        return std::nullopt;
    }

    std::vector<std::pair<std::string, rt::Value>> named;
    for (const rt::Value& entry : entries) {
        if (!entry[key].isNull())
            named.emplace_back(entry[key].toString(), entry);
    }
    if (named.empty() && !entries.empty())
        return std::nullopt;
    return named;
}

} // namespace

void QFCoinsAPI::loginFromDevice(const std::string& deviceId, int /*gameId*/)
{
    self().send("loginFromDevice", {{"device", deviceId}}, self().into(&QFCoinsAPI::takeLogin));
}

void QFCoinsAPI::getCurrencySchemas()
{
    self().send("getCurrencySchemas", {}, self().into(&QFCoinsAPI::takeSchemas));
}

std::string QFCoinsAPI::formatCurrency(const std::string& currency, const std::string& amount)
{
    // A currency without a schema leaves the amount bare; a prefix "$" makes "5" into "$5".
    const auto found = self().currencies.find(currency);
    if (found == self().currencies.end())
        return amount;
    const rt::Value& schema = found->second;
    return schema["prefix"].text().value_or("") + amount + schema["suffix"].text().value_or("");
}

void QFCoinsAPI::requestBalance()
{
    self().sendAsUser("balance", {}, self().into(&QFCoinsAPI::takeBalance));
}

void QFCoinsAPI::getInstalledApps()
{
    self().sendAsUser("getInstalledApps", {}, self().into(&QFCoinsAPI::takeApps, "AppsListError:"));
}

void QFCoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, APICall::Handler successCallback,
                               APICall::Handler failedCallback)
{
    self().transfer("grantCurrency", currency, amount, reason, trigger, {successCallback, failedCallback});
}

void QFCoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, APICall::Handler successCallback,
                               APICall::Handler failedCallback)
{
    self().transfer("spendCurrency", currency, amount, reason, trigger, {successCallback, failedCallback});
}

void QFCoinsAPI::grantAppInstall(const std::string& appId)
{
    QFCoinsAPI& client = self();
    if (!client.loggedIn)
        return;
    // A list that has come, even an empty one, ends the waiting, and an app already on it needs no
    // grant.
    if (!client.apps)
        client.waitingInstalls_.insert(appId);
    else if (std::ranges::count(*client.apps, appId) == 0)
        client.sendAsUser("grantAppInstall", {{"app_id", appId}, {"game_id", std::to_string(client.gameId)}},
                          client.into(&QFCoinsAPI::takeInstallGrant));
}

void QFCoinsAPI::send(std::string_view call, const rt::Fields& query, APICall callbacks)
{
    // Needed for replies that are lists, which the other dialect would give to neither callback.
    callbacks.dialect = APICall::Dialect::Coins;
    const std::string address = serviceUrl("coinsUrl", "api/").append(call) + "?" + rt::encodeFields(query);
    requests_.send({.url = address}, std::move(callbacks));
}

void QFCoinsAPI::sendAsUser(std::string_view call, rt::Fields query, APICall callbacks)
{
    // Neither callback runs in this case.
    if (!loggedIn)
        return;
    query.insert(query.begin(), {{"device", deviceId_}, {"auth", auth_}});
    send(call, query, std::move(callbacks));
}

APICall QFCoinsAPI::into(Taker take, std::string failureLine)
{
    return {[this, take](const rt::Value& reply) { (this->*take)(reply); },
            [this, failureLine](const rt::Value& details) { trace(failureLine, details["error"]); }};
}

void QFCoinsAPI::transfer(std::string_view call, const std::string& currency, int amount, const std::string& reason,
                          const std::string& trigger, APICall callbacks)
{
    // `amount` is never applied to `balance` here: success and failure alike ask the service for
    // its own figure before the caller's callback runs.
    const auto onSuccess = [callbacks](const rt::Value& reply) {
        rt::trace("Succesful Transfer");
        requestBalance();
        callbacks.onSuccess(reply);
    };
    const auto onError = [this, callbacks](const rt::Value& details) {
        trace("Transfer Error", details["error"]);
        requestBalance();
        callbacks.onError(details);
    };
    sendAsUser(call,
               {{"currency", currency},
                {"amount", std::to_string(amount)},
                {"reason", reason},
                {"trigger", trigger},
                {"game_id", std::to_string(gameId)}},
               {onSuccess, onError});
}

void QFCoinsAPI::takeLogin(const rt::Value& reply)
{
    const std::string hash = reply["auth_hash"].text().value_or("");
    // Refused before any member changes, so a login that is taken in always brings a non-empty
    // `auth_` and a device id.
    if (hash.empty() || reply["device_id"].isNull()) {
        rt::trace("[APICall] Error the reply is no login");
        return;
    }
    // The login state has to be set before `onAuth` and the two requests, because `sendAsUser`
    // reads it.
    loggedIn = true;
    auth_ = hash;
    username = reply["username"].text();
    deviceId_ = reply["device_id"].toString();
    userObject = reply;
    onAuth(reply);
    requestBalance();
    getInstalledApps();
}

void QFCoinsAPI::takeBalance(const rt::Value& reply)
{
    const auto entries = entriesBy("currency_id", reply);
    if (!entries)
        return;
    for (const auto& [id, entry] : *entries) {
        // Balances are merged: a currency missing from the reply, or without an amount, keeps its
        // old figure.
        if (const rt::Value& amount = entry["amount"]; !amount.isNull()) {
            balance[id] = amount;
            trace(id + ":" + amount.toString());
        }
    }
    onBalanceChange();
}

void QFCoinsAPI::takeApps(const rt::Value& reply)
{
    const auto entries = entriesBy("app_id", reply);
    if (!entries)
        return;
    // Set before the waiting installs are passed on, otherwise `grantAppInstall` would queue them
    // again.
    apps.emplace();
    for (const auto& [id, entry] : *entries)
        apps->push_back(id);
    onAppsChange();
    for (const std::string& appId : std::exchange(waitingInstalls_, {}))
        grantAppInstall(appId);
}

void QFCoinsAPI::takeInstallGrant(const rt::Value& reply)
{
    trace("App install!", reply);
    // A part that the reply lacks is null, which `entriesBy` turns away, so that what is held
    // stays.
    takeApps(reply["apps"]);
    takeBalance(reply["balance"]);
}

void QFCoinsAPI::takeSchemas(const rt::Value& reply)
{
    // Filled from the back, because insertion keeps the first entry of a key: of A1, B, A2 the
    // last one for A, A2, stays.
    if (const auto entries = entriesBy("currency", reply))
        currencies = rt::Value::Object(entries->rbegin(), entries->rend());
}

void QFCoinsAPI::trace(const std::string& line) const
{
    // Masked in both spellings, since `send` puts the encoded one into the address: "a+b" appears
    // there as "a%2Bb".
    rt::trace(loggedIn
                  ? rt::replaceAll(rt::replaceAll(line, auth_, MASKED_SECRET), rt::percentEncode(auth_), MASKED_SECRET)
                  : line);
}

} // namespace host
