#pragma once

#include "host/core/PendingRequests.h"
#include "host/services/APICall.h"
#include "runtime/base/Singleton.h"

#include <optional>
#include <set>
#include <string>

namespace host {

/// The client of the coins service: the currencies that the maker's games share. Until a login has succeeded, an
/// operation that needs one does nothing and calls nobody back. Whatever a reply has in the wrong shape is left out.
class QFCoinsAPI : public rt::Singleton<QFCoinsAPI>
{
public:
    using Singleton::self;

    static void loginFromDevice(const std::string& deviceId, int gameId);
    static void getCurrencySchemas();
    /// The amount between the currency's prefix and suffix, if its schema is known.
    static std::string formatCurrency(const std::string& currency, const std::string& amount);

    // These need a login.
    static void requestBalance();
    static void getInstalledApps();
    /// Both ask for the new balance before they call back.
    static void grantCurrency(const std::string& currency, int amount, const std::string& reason,
                              const std::string& trigger, APICall::Handler successCallback = {},
                              APICall::Handler failedCallback = {});
    static void spendCurrency(const std::string& currency, int amount, const std::string& reason,
                              const std::string& trigger, APICall::Handler successCallback = {},
                              APICall::Handler failedCallback = {});
    /// Asks for the reward for installing an app, unless `apps` has it. While that list is not known, it waits for it.
    static void grantAppInstall(const std::string& appId);

    /// The service knows every game by this number, whichever one it logs in with.
    int gameId = 1;
    bool loggedIn = false;
    std::optional<std::string> username;
    /// The whole reply to the login.
    rt::Value userObject;
    /// The apps whose reward this device has had.
    std::optional<std::vector<std::string>> apps;
    /// Amounts by currency id, and schemas by currency name.
    rt::Value::Object balance;
    rt::Value::Object currencies;

    APICall::Handler onAuth;
    rt::Action onBalanceChange;
    rt::Action onAppsChange;

private:
    using Taker = void (QFCoinsAPI::*)(const rt::Value& reply);

    void send(std::string_view call, const rt::Fields& query, APICall callbacks);
    void sendAsUser(std::string_view call, rt::Fields query, APICall callbacks);
    /// Callbacks that take a reply in, and only trace a failure.
    APICall into(Taker take, std::string failureLine = "[APICall] Error");
    void transfer(std::string_view call, const std::string& currency, int amount, const std::string& reason,
                  const std::string& trigger, APICall callbacks);

    void takeLogin(const rt::Value& reply);
    void takeBalance(const rt::Value& reply);
    void takeApps(const rt::Value& reply);
    void takeInstallGrant(const rt::Value& reply);
    void takeSchemas(const rt::Value& reply);

    /// Traces a line without the auth hash, which a reply or a failure may repeat.
    void trace(const std::string& line) const;
    void trace(const std::string& label, const rt::Value& detail) const { trace(label + " " + detail.toString()); }

    std::string auth_;
    /// As the service knows it.
    std::string deviceId_;
    std::set<std::string> waitingInstalls_;
    PendingRequests requests_;
};

} // namespace host
