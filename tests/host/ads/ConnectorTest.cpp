/*
 * Checks the host when the build description has a "vzl" entry, so that adverts, rewarded videos,
 * notifications and currency go through one connector extension. Settings and game calls must come
 * out as extension calls, and events raised on the extension must come back as notices to the
 * game. Reading the calls also empties the record, so each test drains what start-up left before
 * it acts, and the order of these reads matters.
 */
#include "AdsTest.h"
#include "host/ads/connector/Pallix.h"

namespace test {
namespace {

class ConnectorTest : public AdsTest
{
protected:
    static constexpr char CONNECTOR[] = "com.vzl.airconnector";

    // Gives the fixture's starts the connector, so a test names "vzl" itself only to pass
    // sub-settings.
    ConnectorTest() { build.description["vzl"] = ""; }

    Lines calls() { return takeCalls(CONNECTOR); }
    // The filter is a Value and not a string so that a test can pass null, which is not the same
    // as naming a placement.
    bool filteredAvailable(const char* type, rt::Value filter)
    {
        return game().call("isRewardedVideoAvailableFiltered", {type, filter}).isTrue();
    }
};

TEST_F(ConnectorTest, IsConfiguredFromTheSubSettings)
{
    // Texts that are not given arrive as null, as after "Won", or as the defaults "Reward:" and
    // "OK" in the helper's call. The second neutral placement gets a filter but no auto mode, so
    // its title appears nowhere.
    launch({{"vzl",
             "customUI,true;includeSuccess,true;successFilter,;successTitle,Won;includeHelper,true;helperTitle,Stuck;"
             "helperText,Moves;includeNeutral,true;neutralFilter,calm;neutralTitle,Hello;neutralText,Watch;"
             "includeSecondNeutral,true;secondNeutralFilter,loud;secondNeutralTitle,Unused"}});
    EXPECT_THAT(calls(),
                ElementsAre("initialize[]", R"(filterSuccessAds[null,""])", R"(setSuccessAdsAutoMode["Won",null,true])",
                            R"(setHelperAdsAutoMode["Stuck","Reward:","Moves","OK",true])",
                            R"(filterNeutralAds["firstNeutral","calm"])",
                            R"(setNeutralAdsAutoMode["Hello","Watch",true])",
                            R"(filterNeutralAds["secondNeutral","loud"])", "rewardedAdSetupComplete[]"));

    // "True" with a capital does not switch the success adverts on, and a helper filter without
    // includeHelper leads to no call. What remains is the bare set-up.
    launch({{"vzl", "includeSuccess,True;helperFilter,x"}});
    const host::Pallix* one = &host::Pallix::getInstance();
    // A second instance is refused by an exception, and the attempt must leave the first one in
    // place.
    EXPECT_THROW(host::Pallix(), std::logic_error);
    EXPECT_EQ(&host::Pallix::getInstance(), one);
    EXPECT_THAT(calls(), ElementsAre("initialize[]", "rewardedAdSetupComplete[]"));
}

TEST_F(ConnectorTest, TakesThePlaceOfTheHostsOwnMediationAndNotifications)
{
    // These settings would otherwise hold back the first five requests, request an advert at
    // level_end and use heyzap. Under the connector the first request goes straight through,
    // level_end is merely reported, and heyzap is started but never asked to show.
    startAds({{"ask", "5"}, {"gta", "level_end"}, {"zap", "key"}});
    calls();
    requestAd();
    game().call("reportGameState", {"level_end"});
    // The delay is cut to whole seconds, so 90.9 is passed on as 90.
    game().call("scheduleLocalNotification", {90.9, "Title", "Message"});
    // For "help" the zone ends up inside a JSON text as a quoted z. The same call for "standard"
    // leaves no call at all.
    game().call("changeMediabrixZone", {"help", "Stuck", "Moves", true, "\"z\""});
    game().call("changeMediabrixZone", {"standard", "Hello", "Watch", true, "1"});
    EXPECT_THAT(calls(), ElementsAre("showInterstitialAd[]", R"(enterGameScreen["level_end",true])",
                                     R"(enableLocalNotificationWithDelay["Title","Message",90])",
                                     R"(setHelperAdsAutoMode["Stuck","Reward:","Moves","OK",true])",
                                     R"(setHelperAdsVars["mediabrix","{ \"zone\": \"z\" } "])"));
    advance(ADVERT);
    // The advert has ended by itself by now, which gives the first notice; this event adds the
    // second.
    raise(CONNECTOR, "onInterstitialAdFailed");
    EXPECT_THAT(takeNotices(), ElementsAre("interstitialDismissed", "interstitialFailed"));
    EXPECT_THAT(takeCalls("sdk.heyzap"), ElementsAre(R"(start["key"])"));
    EXPECT_THAT(server.requests("api/network"), IsEmpty());
}

TEST_F(ConnectorTest, PlaysEachKindFromTheCheckToTheNotices)
{
    struct Case
    {
        const char* type;
        Lines calls;
        Lines tracked;
    };
    // The analytics names do not follow the types exactly: achievement is tracked as achieve, and
    // help as helper when it completes but as help when it is dismissed.
    const Case cases[] = {
        {"achievement",
         {"getSuccessAdNetworkName[null]", "doesSuccessAdProvideGUI[null]", R"(showSuccessAd["success",null])"},
         {"rewardComplete-pallix-achieve", "rewardDismissed-pallix-achieve"}},
        {"help",
         {"getHelperAdNetworkName[null]", "doesHelperAdProvideGUI[null]", R"(showHelperAd["helper",null])"},
         {"rewardComplete-pallix-helper", "rewardDismissed-pallix-help"}},
        {"standard",
         {R"(getNeutralAdNetworkName["firstNeutral"])", "doesNeutralAdProvideGUI[null]",
          R"(showNeutralAd["neutral","firstNeutral"])"},
         {"rewardComplete-pallix-standard", "rewardDismissed-pallix-standard"}},
    };
    startAds();
    calls();
    EXPECT_FALSE(videoAvailable());
    requestVideo();
    EXPECT_THAT(calls(), IsEmpty()) << "the connector has no kind \"replace\"";

    for (const Case& one : cases) {
        ASSERT_TRUE(videoAvailable({one.type})) << one.type;
        requestVideo();
        EXPECT_EQ(calls(), one.calls);
        // The request uses the advert up at once, before it has finished playing.
        EXPECT_FALSE(videoAvailable({one.type})) << one.type;
        // Drops the events of the check and the request, so that the comparison below sees those
        // of the playing alone.
        takeTracked();
        advance(ADVERT);
        EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoComplete", "rewardVideoDismissed"));
        EXPECT_EQ(takeTracked(), one.tracked);
    }
    EXPECT_FALSE(isShown("finalRewardText"));

    // The last check was for "standard", so the neutral events belong to this request. The
    // dismissal must not count as a success on the strength of the reward granted in the loop.
    requestVideo();
    raise(CONNECTOR, "onNeutralRewardedAdFailed");
    raise(CONNECTOR, "onNeutralRewardedAdDismissed");
    EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoFail", "rewardVideoFail"))
        << "a request forgets the last reward";
}

TEST_F(ConnectorTest, TellsTheNeutralPlacementsApartByTheirFilter)
{
    startAds();
    // A null filter finds the first neutral placement, which is ready from the start, while the
    // second waits for its ready event.
    EXPECT_TRUE(filteredAvailable("standard", nullptr));
    EXPECT_FALSE(filteredAvailable("standard", "secondNeutral"));
    raise(CONNECTOR, "onNeutralRewardedAdReady");
    EXPECT_TRUE(filteredAvailable("standard", "secondNeutral"));

    game().call("requestRewardedVideoFiltered", {"standard", "secondNeutral"});
    EXPECT_EQ(calls().back(), R"(showNeutralAd["neutral","secondNeutral"])");
    EXPECT_FALSE(filteredAvailable("standard", "firstNeutral"));
    EXPECT_TRUE(filteredAvailable("standard", "secondNeutral"));
    // The level of the event names the placement that has gone.
    raise(CONNECTOR, "onNeutralRewardedAdUnavailable", "secondNeutral");
    EXPECT_FALSE(filteredAvailable("standard", "secondNeutral"));
}

TEST_F(ConnectorTest, WaitsForTheGamesOptInUnlessTheAdvertBringsOne)
{
    // Makes neutral adverts bring an opt-in of their own, while helper adverts still need the
    // game's.
    addExtension(CONNECTOR, R"({"doesNeutralAdProvideGUI": {"answer": true}})");
    startAds();
    supplyOptIn();
    // The title given with the check is kept, and reaches the game's opt-in when the video is
    // requested.
    videoAvailable({"help", "Stuck?"});
    calls();
    takeTracked();

    game().call("requestRewardedVideoFiltered", {"help", "kids"});
    game().call("customOptInFiltered", {false, "kids"});
    EXPECT_THAT(take(ownOptIns), ElementsAre(R"(["help","Stuck?"])"));
    // There is no showHelperAd here: a refusal is tracked but plays nothing.
    EXPECT_THAT(calls(), ElementsAre("getHelperAdNetworkName[null]", R"(doesHelperAdProvideGUI["kids"])",
                                     R"(getHelperAdNetworkName["kids"])"));
    EXPECT_THAT(takeTracked(),
                ElementsAre("requestRewardedVideoFiltered-help-kids", "rewardStats-showCustomOptIn-simulated",
                            "rewardStats-showCustomOptIn-help-simulated", "rewardStats-customOptOut-simulated",
                            "rewardStats-customOptOut-help-simulated-kids"));

    // Consent is still taken after the refusal. The filter comes from the consent and not from the
    // request, so plain customOptIn sends null although the request named "kids".
    game().call("customOptInFiltered", {true, "kids"});
    game().call("customOptIn", {true});
    EXPECT_THAT(calls(), ElementsAre(R"(showHelperAd["helper","kids"])", R"(showHelperAd["helper",null])"));

    // With no filter the first neutral placement is used, and the game's opt-in is left alone
    // because the advert has its own.
    game().call("requestRewardedVideoFiltered", {"standard"});
    EXPECT_EQ(calls().back(), R"(showNeutralAd["neutral","firstNeutral"])");
    EXPECT_THAT(ownOptIns, IsEmpty());
}

TEST_F(ConnectorTest, HandsCurrencyToTheGameThatListensForIt)
{
    startAds();
    // Nobody listens yet, so these 5 are lost and must not turn up in amounts later.
    raise(CONNECTOR, "onVirtualCurrencyGranted", "5");
    Lines amounts;
    game().call("listenForCurrencyEvent", {rt::Value::Function([&](const rt::Value::List& arguments) {
                    amounts.push_back(arguments.at(0).toString());
                    return rt::Value();
                })});
    game().call("showCurrencyOffer");
    EXPECT_EQ(calls().back(), R"(reportAchievement["offer_wall"])");
    advance(ADVERT);
    // An amount that is not a number is handed on as 0 and raises no error. The 25 before it comes
    // from the offer that the simulated phone played.
    raise(CONNECTOR, "onVirtualCurrencyGranted", "plenty");
    EXPECT_THAT(amounts, ElementsAre("25", "0"));
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace test
