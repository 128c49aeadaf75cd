/*
 * Runs the coins service against a local server: login, balance, grants, spending and the reward
 * for an installed app. The fixture sets a good reply for the calls made at login, and tests
 * replace single replies before the step that needs them. Requests are checked by their raw
 * queries, and results through the game's own calls or the state of QFCoinsAPI. The later tests
 * hold replies back, refuse the connection or send bad replies, and expect the known state to
 * survive.
 */
#include "ServicesTest.h"
#include "host/services/QFCoinsAPI.h"

namespace test {

namespace {

using namespace testing;
using host::QFCoinsAPI;
using rt::parseJson;

struct Coins : ServicesTest
{
    Coins()
    {
        addExtension("com.vzl.kivo", R"({"*": {"answer": "K-17"}})");
        answer("getCurrencySchemas", R"([{"currency": "gold", "prefix": "$", "suffix": ""}])");
        answer("loginFromDevice", R"({"error": null, "auth_hash": "s3cr/t", "username": "Robin", "device_id": 90})");
        answer("balance", R"([{"currency_id": 1, "amount": 10}, {"currency_id": 2, "amount": 3}])");
        // "old" is already on the list, so logging in with it asks for no install reward; tests
        // use "new" to get one.
        answer("getInstalledApps", R"([{"app_id": "old"}])");
        start();
    }

    void answer(const std::string& call, const std::string& body) { server.reply("coins/api/" + call, body); }

    /// The queries of the requests to one call so far.
    Lines asked(const std::string& call) const
    {
        Lines queries;
        for (const auto& request : server.requests("coins/api/" + call))
            queries.push_back(request.rawQuery);
        return queries;
    }

    void logIn(const char* appId)
    {
        game().call("coinsInit", {appId, 7});
        settle();
    }

    /// Says which callback was called, and with what.
    std::string transfer(const char* method)
    {
        std::string outcome;
        // The callbacks write to a local string by reference, so they must have run before this
        // method returns, which settle sees to. A held reply therefore needs a direct call
        // instead. An empty outcome means that neither callback was called.
        const auto note = [&outcome](std::string label) {
            return rt::Value::Function([&outcome, label](const rt::Value::List& given) {
                outcome += label + given.at(0).toString();
                return rt::Value();
            });
        };
        game().call(method, {"gold", 5, "level up", "win", note("done "), note("failed ")});
        settle();
        return outcome;
    }

    static rt::Value balance() { return QFCoinsAPI::self().balance; }
};

TEST_F(Coins, AGameLogsInEarnsAndSpends)
{
    EXPECT_EQ(game().call("coinsGetUsername"), "Guest");
    // Without a login a transfer sends nothing and calls neither callback.
    EXPECT_EQ(transfer("coinsGrant"), "");
    EXPECT_THAT(asked("*"), IsEmpty());

    logIn("old");
    EXPECT_THAT(asked("loginFromDevice"), ElementsAre("device=K-17"));
    EXPECT_THAT(asked("grantAppInstall"), IsEmpty());
    EXPECT_EQ(game().call("coinsGetLoggedIn"), true);
    EXPECT_EQ(game().call("coinsGetUsername"), "Robin");
    // Gold gets the prefix from its schema, and tin, which has none, is left as given: "$10" and "
    // 2" make "$10 2".
    EXPECT_EQ(QFCoinsAPI::formatCurrency("gold", "10") + QFCoinsAPI::formatCurrency("tin", " 2"), "$10 2");

    answer("grantCurrency", R"({"id": 8})");
    // This balance is an object instead of a list and names currency 1 only. It is merged by
    // currency_id, so 1 becomes 15 and 2 keeps its 3.
    answer("balance", R"({"gold": {"currency_id": 1, "amount": 15}})");
    EXPECT_EQ(transfer("coinsGrant"), R"(done {"id":8})");
    // The device is the 90 from the login reply, no longer the K-17 used to log in, and the slash
    // and the space are percent-encoded.
    EXPECT_THAT(asked("grantCurrency"),
                ElementsAre("device=90&auth=s3cr%2Ft&currency=gold&amount=5&reason=level%20up&trigger=win&game_id=1"));
    EXPECT_EQ(balance(), parseJson(R"({"1": 15, "2": 3})"));

    // The reply repeats the login's auth_hash. The reason must reach the log, but without that
    // secret.
    answer("spendCurrency", R"({"error": "s3cr/t is too poor"})");
    EXPECT_THAT(transfer("coinsSpend"), StartsWith("failed "));
    EXPECT_THAT(asked("balance"), SizeIs(3));
    EXPECT_TRUE(disclosed("is too poor"));
    EXPECT_FALSE(disclosed("s3cr"));

    answer("spendCurrency", "true");
    EXPECT_EQ(transfer("coinsSpend"), "done true");
}

TEST_F(Coins, TheInstallRewardWaitsForTheListOfAppsAndIsAskedForOnce)
{
    server.respond("coins/api/getInstalledApps", {.body = "[]", .held = true});
    answer("grantAppInstall", R"({"apps": [{"app_id": "new"}], "balance": [{"currency_id": 1, "amount": 60}]})");
    game().call("coinsInit", {"new", 7});
    // Waits for just these two things, since the list of apps is still held back. The login is
    // then complete, and only the list can be delaying the reward.
    waitUntil([this] { return !asked("getInstalledApps").empty() && !QFCoinsAPI::self().balance.empty(); });
    EXPECT_THAT(asked("grantAppInstall"), IsEmpty());

    server.release();
    settle();
    EXPECT_EQ(balance()["1"], 60);
    // The reply to the first grant listed "new" among the apps, so this second call must send
    // nothing.
    QFCoinsAPI::grantAppInstall("new");
    settle();
    EXPECT_THAT(asked("grantAppInstall"), ElementsAre("device=90&auth=s3cr%2Ft&app_id=new&game_id=1"));
}

TEST_F(Coins, AServiceThatNeverAnswersOrRefusesTheConnectionHoldsNothingUp)
{
    logIn("old");
    const rt::Value before = balance();
    server.respond("coins/api/grantCurrency", {.held = true});
    game().call("coinsGrant", {"gold", 5, "level up", "win"});
    waitUntil([this] { return !asked("grantCurrency").empty(); });
    advance(60s);
    EXPECT_EQ(balance(), before);

    // The temporary server is gone at the end of this statement, so its address refuses
    // connections. The new address needs another start.
    build.settings["coinsUrl"] = LoopbackServer().url();
    start();
    logIn("old");
    EXPECT_EQ(game().call("coinsGetLoggedIn"), false);
    EXPECT_TRUE(disclosed("[APICall] Error"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Coins, BadRepliesLoseNothingAndLogNobodyIn)
{
    logIn("old");
    const rt::Value before = balance();
    for (const auto& reply : badReplies()) {
        SCOPED_TRACE(reply.body.substr(0, 60));
        for (const std::string call :
             {"loginFromDevice", "getCurrencySchemas", "balance", "getInstalledApps", "grantAppInstall"})
            server.respond("coins/api/" + call, reply);
        QFCoinsAPI::requestBalance();
        QFCoinsAPI::getInstalledApps();
        QFCoinsAPI::grantAppInstall("new");
        // A failed login on top of a good one keeps the earlier user, and its settle also waits
        // for the three requests above.
        logIn("old");
        EXPECT_EQ(game().call("coinsGetUsername"), "Robin");
        EXPECT_EQ(balance(), before);
        EXPECT_THAT(QFCoinsAPI::self().apps, Optional(ElementsAre("old")));
        EXPECT_EQ(QFCoinsAPI::formatCurrency("gold", "1"), "$1");
    }
    // After a fresh start there is no earlier login to keep, so a reply without credentials leaves
    // the player logged out.
    start();
    answer("loginFromDevice", "{}");
    logIn("old");
    EXPECT_EQ(game().call("coinsGetLoggedIn"), false);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

} // namespace test
