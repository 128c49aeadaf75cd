/*
 * Tests how the interstitial manager chooses a network, when it holds a request back and how it
 * moves on after a failure. Fake networks write their names into one shared list, so a test reads
 * from it which were asked and in what order. The server's reply is set before the launch, the
 * networks register next, and then the start-up delay passes; the list is emptied last so that it
 * holds the test's own requests.
 */
#include "AdsTest.h"
#include "host/ads/InterstitialAdManager.h"
#include "host/ads/Utility.h"
#include "host/services/DeviceSharedObject.h"
#include "support/ServiceMocks.h"

namespace test {
namespace {

/// A network that notes when it is asked, and can fail at once.
class FakeNetwork : public host::AdNetworkBase
{
public:
    // The list and the flag are held by reference, so a test that changes allFail changes the
    // networks that are already registered too. Both belong to the fixture and must be alive
    // whenever showAd runs.
    FakeNetwork(std::string name, std::vector<std::string>& asked, const bool& fails)
        : AdNetworkBase(std::move(name)), asked_(asked), fails_(fails)
    {
        registerFor(Serves::Interstitials);
    }

    // The failure is reported from inside showAd, so the backups run nested, and the whole chain
    // is in the list when the first call returns.
    void showAd(const std::string&) override
    {
        asked_.push_back(networkName);
        if (fails_)
            showBackupAd();
    }

private:
    std::vector<std::string>& asked_;
    const bool& fails_;
};

class InterstitialTest : public AdsTest
{
protected:
    /// The networks register before the weights arrive, as they do at start-up. The first is the default.
    void startWith(const Lines& networks, const std::string& reply, const Table& description = {})
    {
        // The reply has to be in place before the launch, because the weights are fetched as part
        // of start-up.
        server.reply("api/network", reply);
        launch(description);
        for (const std::string& name : networks)
            host::wrapper().own<FakeNetwork>(name, asked, allFail);
        advance(host::QFGameWrapper::STARTUP_DELAY);
        awaitGame();
        settle();
        asked.clear();
    }

    /// For each of that many requests, "x" if it has reached a network and "-" if not.
    std::string shownOf(int requests, bool force = false)
    {
        std::string pattern;
        while (requests-- > 0) {
            manager().showAd("here", force);
            // Taking the list empties it, so each request is judged by itself, and a request with
            // backups still counts as one "x".
            pattern += take(asked).empty() ? '-' : 'x';
        }
        return pattern;
    }

    static host::IInterstitialAdManager& manager() { return *host::wrapper().interstitialAdManager; }

    Lines asked;
    bool allFail = false;
};

TEST_F(InterstitialTest, AsksForTheWeightsOnceWithEncodedValues)
{
    // The answer contains "&", "=" and a space. Unless encoded it would add a second "p" parameter
    // to the query.
    addExtension("com.vzl.kivo", R"({"getKivo": {"answer": "a&p=b c"}})");
    startAds();
    requestAd();

    const auto requests = server.requests("api/network");
    // Start-up and the request together lead to one fetch, even though it brought nothing usable.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rawQuery, "c=amazon&o=landscape&p=com.example.test&d=a%26p%3Db%20c");
    EXPECT_TRUE(logged("error receiving json data"));
    EXPECT_TRUE(logged("No Ad Providers Available"));
}

TEST_F(InterstitialTest, ChoosesNetworksInProportionToTheirWeights)
{
    struct Case
    {
        const char* reply;
        std::map<std::string, double> shares;
    };
    // In the first case the weights are 75 + 25 + 100 = 200, so a gets 75/200 = 0.375 and b 0.125.
    // The remaining half is split 3 to 1, which gives c 0.375 and admob 0.125. Among the general
    // weights, a without a weight and b with -4 add nothing. In the second case the mode "all"
    // sets the 9 aside and gives each network a quarter.
    const Case cases[] = {
        // 150 counts as 100, and a network without an adapter is dropped. Half of all goes to the general weights,
        // where 2.5 counts as 3.
        {R"({"network": "c",
             "packageNetworkWeights": [{"network": "a", "weight": 75}, {"network": "b", "weight": 25},
                                       {"network": "gone", "weight": 90}, {"network": "default", "weight": 150}],
             "defaultNetworkWeights": [{"network": "c", "weight": 2.5}, {"network": "admob", "weight": 1},
                                       {"network": "a"}, {"network": "b", "weight": -4}]})",
         {{"a", 0.375}, {"b", 0.125}, {"c", 0.375}, {"admob", 0.125}}},
        {R"({"network": "all", "defaultNetworkWeights": [{"network": "a", "weight": 9}]})",
         {{"a", 0.25}, {"b", 0.25}, {"c", 0.25}, {"admob", 0.25}}},
    };
    // With 4000 draws the standard deviation of a share of 0.375 is about 0.0077, so the tolerance
    // of 0.025 is a little over three of them. Fewer requests would need a wider tolerance.
    constexpr int REQUESTS = 4000;
    for (const Case& one : cases) {
        startWith({"a", "b", "c", "admob"}, one.reply);
        for (int request = 0; request < REQUESTS; ++request)
            manager().showAd("here");
        for (const auto& [name, share] : one.shares)
            EXPECT_NEAR(std::ranges::count(asked, name) / double(REQUESTS), share, 0.025) << name << one.reply;
    }
}

TEST_F(InterstitialTest, FallsBackOnRepliesThatGiveNoUsableWeights)
{
    // Two weights of 1e308 already exceed the largest double if they are added as they stand. Each
    // entry ends with a comma, and the "{}" appended in the last case closes the list properly.
    std::string huge = R"({"packageNetworkWeights": [)";
    for (int entry = 0; entry < 20000; ++entry)
        huge += R"({"network": "b", "weight": 1e308},)";

    // A reply that cannot be read as an object leads to admob, even though it registered second.
    // An object that can be read but gives no registered network leads to "first", the default.
    // That includes an empty list of general weights, and a "default" entry with no general
    // weights behind it.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>", "admob"},
        {"[1]", "admob"},
        {std::string(100000, '['), "admob"},
        {R"({"network": "b"})", "b"},
        {R"({"network": "gone"})", "first"},
        {R"({"network": 7})", "first"},
        {R"({"network": "b", "packageNetworkWeights": []})", "b"},
        {R"({"network": "b", "defaultNetworkWeights": []})", "first"},
        {R"({"network": "b", "packageNetworkWeights": [{"network": "default", "weight": 1}]})", "first"},
        {R"({"network": "b", "packageNetworkWeights": [null, 3, {"network": "admob", "weight": {}}]})", "b"},
        // The mode has been taken, but the reply counts as unread.
        {R"({"network": "b", "packageNetworkWeights": [{"network": "admob", "weight": 1}],
             "defaultNetworkWeights": "admob"})",
         "b"},
        {huge + "{}]}", "b"},
    };
    for (const auto& [reply, chosen] : cases) {
        startWith({"first", "admob", "b"}, reply);
        requestAd();
        EXPECT_THAT(asked, ElementsAre(chosen)) << reply.substr(0, 100);
    }
}

TEST_F(InterstitialTest, SkipsTheFirstRequestsThatTheBuildAsksFor)
{
    // "ask" is the number of requests to skip, and "qui" raises it to at least one: with "ask" 0
    // one is skipped, with 2 two are. An "ask" that is not a number turns the skipping off
    // altogether, the part of "qui" included.
    const std::pair<Table, const char*> cases[] = {
        {{{"ask", "3"}}, "---x"},
        {{{"qui", "true"}}, "-xxx"},
        {{{"qui", "true"}, {"ask", "0"}}, "-xxx"},
        {{{"qui", "true"}, {"ask", "2"}}, "--xx"},
        {{{"qui", "true"}, {"ask", "some"}}, "xxxx"},
        {{{"dso", "skip"}}, "xxxx"},
    };
    for (const auto& [description, pattern] : cases) {
        startWith({"admob"}, "{}", description);
        // The requests are forced, which shows that force does not get past the skipping.
        EXPECT_EQ(shownOf(4, true), pattern) << testing::PrintToString(description);
    }
}

TEST_F(InterstitialTest, GatesHoldInTheirOrderAndForceOverridesOnlyTheVeto)
{
    struct Vetoing : testing::NiceMock<MockGameServices>
    {
        bool disableAds() override { return true; }
    } vetoing;
    // It is asked before and after each event, and becomes due with the second.
    addExtension(
        "device.ratingPrompt",
        R"({"ratingConditionsMet": [{"answer": false}, {"answer": false}, {"answer": false}, {"answer": true}]})");
    startWith({"admob"}, "{}",
              {{"ask", "1"}, {"rat", "2"}, {"eml", "name,Game;list,news@example.com;showEmailAd,true"}});

    // The replacement is a local object, so the real services must be put back before the test
    // ends.
    host::IGameServicesAPI* services = std::exchange(container().gameServicesAPI, &vetoing);
    // The first request is skipped by "ask" and not counted; the veto stops the other two, which
    // do count. The forced requests below therefore begin at number three, so their second is the
    // fourth and their sixth the eighth.
    EXPECT_EQ(shownOf(3), "---");
    EXPECT_EQ(shownOf(7, true), "x-xxx-x")
        << "the fourth counted request makes the prompt due; the eighth is the newsletter's";
    EXPECT_TRUE(logged("Skipping ad because we are showing email sign up."));

    // The stored flag stops even a forced request, unlike the veto of the game services.
    host::DeviceSharedObject::write("air.com.example.test_disableAds", "true");
    EXPECT_EQ(shownOf(1, true), "-");
    container().gameServicesAPI = services;
}

TEST_F(InterstitialTest, RequestsByItselfAtExactlyTheListedStates)
{
    // The list is matched exactly, blanks included: the second entry is " playing" with a space,
    // so the state "playing" requests nothing.
    startAds({{"gta", "level_end, playing"}, {"cbi", "id"}});
    takeCalls("sdk.chartboost");
    for (const char* state : {"playing", "level_end", "game_end"})
        game().call("reportGameState", {state});
    EXPECT_THAT(takeCalls("sdk.chartboost"), ElementsAre(R"(showInterstitial["level_end_autoAd"])"));
}

TEST_F(InterstitialTest, BackupChainEndsWhetherFailuresComeAtOnceOrLater)
{
    // More networks than one request may try, so that the chain ends at its limit of six and not
    // for want of networks.
    const Lines eight{"a", "b", "c", "d", "e", "f", "g", "h"};
    std::string weights = R"({"defaultNetworkWeights": [)";
    for (const std::string& name : eight)
        weights += R"({"weight": 1, "network": ")" + name + R"("},)";

    for (const bool atOnce : {true, false}) {
        allFail = atOnce;
        startWith(eight, weights + "{}]}");
        // A backup needs a request to belong to, so a failure reported before the first request
        // must start nothing.
        manager().showBackupAd();
        EXPECT_THAT(asked, IsEmpty()) << "no advert has been asked for";

        // The second round shows that a new request starts with a fresh chain and that earlier
        // failures are forgotten.
        for (int request = 0; request < 2; ++request) {
            takeTracked();
            requestAd();
            // When the networks do not fail at once, these calls play the part of late failures
            // and drive the chain, and the surplus ones must do nothing. When they do fail at
            // once, the chain is over already and all twenty are surplus.
            for (int late = 0; late < 20; ++late)
                manager().showBackupAd();
            EXPECT_EQ(asked.size(), 6u);
            EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), 6u)
                << "a network that has failed is not drawn again";
            // The analytics hear of the first network alone; backups are not tracked as calls.
            EXPECT_THAT(takeTracked(), ElementsAre("AdCalled-" + take(asked).front()));
        }
    }
}

TEST_F(InterstitialTest, WithoutWeightsBackupsGoByPositionAndPassOverThePrimaryNetwork)
{
    // Of two networks, the one that registered first stands second, where the walk begins.
    allFail = true;
    startWith({"other", "admob"}, "no weights");
    requestAd();
    EXPECT_THAT(asked, ElementsAre("admob", "other"));
    EXPECT_TRUE(logged("no more backup ad providers."));

    // Here admob itself stands where the walk begins. It is passed over as the primary network,
    // and the walk ends there without asking the other one.
    startWith({"admob", "other"}, "no weights");
    requestAd();
    EXPECT_THAT(asked, ElementsAre("admob"));
    EXPECT_TRUE(logged("This the primary network.  Selecting another."));

    // A single network under "all" is asked again after its own failure, until the same limit of
    // six ends the request.
    startWith({"only"}, R"({"network": "all"})");
    requestAd();
    EXPECT_EQ(asked, Lines(6, "only"));
    EXPECT_TRUE(logged("Unable to show an ad"));
}

TEST_F(InterstitialTest, ShuffleLeavesNoElementInItsPlace)
{
    launch();
    // If all 24 orders of four elements were equally likely, only 9 of them would move each
    // element. Fifty rounds in a row therefore cannot pass by luck.
    for (int round = 0; round < 50; ++round) {
        std::vector<int> list{0, 1, 2, 3};
        host::Utility::shuffleKnuth(list);
        EXPECT_THAT(list, testing::Pointwise(testing::Ne(), {0, 1, 2, 3}));
    }
}

} // namespace
} // namespace test
