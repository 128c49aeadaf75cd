/*
 * Runs the advert adapters against the simulated SDKs of the phone, mostly from two tables that
 * give settings, the calls expected at start-up and for one advert, and the ways in which the SDK
 * can refuse. An interstitial that fails must ask for one backup, and a video must end in one
 * notice. Changes to an SDK are laid over the phone's description before the start, so they are
 * already in force when the adapters set themselves up. The later tests cover timers, opt-ins,
 * pauses and stray events of single networks.
 */
#include "AdsTest.h"
#include "host/ads/InterstitialAdManager.h"
#include "runtime/device/Application.h"
#include "support/ServiceMocks.h"

namespace test {
namespace {

using Lines = AppHarness::Lines;
using Table = AppHarness::Table;

/// A function's outcome that sends one event.
std::string sends(const std::string& function, const std::string& code, const std::string& more = {})
{
    // The text in more is put in unescaped, as further members of the event. For showAd and
    // didFailToShowAd without more, the result is {"showAd": {"events": [{"code":
    // "didFailToShowAd"}]}}.
    return R"({")" + function + R"(": {"events": [{"code": ")" + code + '"' + (more.empty() ? "" : ", " + more) +
           "}]}}";
}

// The answer is raw JSON, so a string has to bring its own quotes, as "NotPresented" does below.
std::string answers(const std::string& function, const std::string& json)
{
    return R"({")" + function + R"(": {"answer": )" + json + "}}";
}

std::string fails(const std::string& function)
{
    return R"({")" + function + R"(": {"failure": "broken"}})";
}

struct Network
{
    // The build's description entries that switch this network on, together with its keys.
    Table settings;
    // The name used in the AdCalled events. It need not be unique: two of the SDKs report as
    // appnext.
    const char* name;
    const char* sdk;
    /// What it asks of its SDK at start-up, and then for one advert that succeeds.
    Lines setUp;
    // Compared exactly and in order, so an additional call to the SDK fails the test as well.
    Lines show;
    /// Changes to the phone's SDK, each of which must end in exactly one backup, or one failed video.
    Lines refusals;
};

// The interstitial and the video table share these lists. They must stay above both, because
// objects at namespace scope are initialised in the order in which they are written, and the
// tables copy them.
const Lines VUNGLE_SET_UP{"isSupported[]", R"(create[["app"]])", "setBackButtonClosesRewardedVideos[true]"};
const Lines APPLOVIN_SET_UP{R"(setSdkKey["SECRET"])", "setVerboseLogging[true]", "initialize[]",
                            "preloadRewardedVideo[]"};

// Several refusals send two failures for one request, such as fetch_failed and then failed from
// heyzap, and still allow one backup. For fusebox an advert that is available but comes with an
// error counts as refused, and so does a session that answers null. A network with an empty last
// list is tested for its success alone.
const Network INTERSTITIALS[] = {
    {{{"adm", "unit"}},
     "admob",
     "sdk.admob",
     {"isSupported[]", R"(init["unit"])"},
     {R"(loadInterstitial["unit",true])"},
     {sends("loadInterstitial", "FAILED_TO_RECEIVE_AD"), fails("loadInterstitial")}},
    {{{"aps", "zone"}},
     "appsponsor",
     "sdk.appsponsor",
     {R"(createAd["zone",false])", "load[]"},
     {"isReady[]", "presentAd[]"},
     {answers("isReady", "false"), fails("isReady")}},
    {{{"apn", "id"}}, "appnext", "sdk.appnext", {R"(init["id"])", "setOfferEmail[false]"}, {"showPopup[]"}, {}},
    {{{"loo", "key"}},
     "appnext",
     "sdk.loopme",
     {R"(createInterstitial["key"])", "load[]"},
     {"isReady[]", "show[]"},
     {answers("isReady", "false")}},
    {{{"hua", ""}}, "huale", "sdk.huale", {}, {"showAd[2,102]"}, {}},
    {{{"xpl", "appHandle,h;appSecret,SECRET"}},
     "xplode",
     "sdk.xplode",
     {R"(initialize["h","SECRET"])"},
     {R"(presentPromotion["intersitial"])"},
     {}},
    {{{"adb", ""}},
     "adbudiz",
     "sdk.adbuddiz",
     {"cacheAds[]", R"(setAndroidPublisherKey["air.com.example.test"])"},
     {"showAd[]"},
     {sends("showAd", "didFailToShowAd")}},
    {{{"fus", "SECRET"}},
     "fusebox",
     "sdk.fuse",
     {R"(startSession["SECRET"])"},
     {"checkAdAvailable[]", R"(showAd[""])"},
     {answers("startSession", "null"), fails("showAd"),
      sends("checkAdAvailable", "adAvailabilityChecked", R"("data": {"available": true, "error": 3})"),
      R"({"checkAdAvailable": {"events": [{"code": "adAvailabilityChecked", "data": {"available": false}},
                                          {"code": "AdAvailabilityRequestAdNotAvialable"}]}})"}},
    {{{"gho", "id"}},
     "gamehouse",
     "sdk.gamehouse",
     {"isSupported[]", R"(create["id"])", "startRequestingInterstitials[]"},
     {R"(presentInterstitial["interstitial"])"},
     {answers("presentInterstitial", R"("NotPresented")")}},
    {{{"vun", "app"}},
     "vungle",
     "sdk.vungle",
     VUNGLE_SET_UP,
     {"isAdAvailable[]", "displayAd[]"},
     {answers("isAdAvailable", "false")}},
    {{{"lov", ""}},
     "applovin",
     "sdk.applovin",
     APPLOVIN_SET_UP,
     {"loadAndShowInterstitial[]"},
     {R"({"loadAndShowInterstitial": {"events": [{"code": "load", "data": {"errorCode": 204}}, {"code": "load"}]}})"}},
    {{{"cbi", "app"}, {"cbs", "SECRET"}},
     "chartboost",
     "sdk.chartboost",
     {R"(init["app","SECRET"])"},
     {R"(showInterstitial["here"])"},
     {sends("showInterstitial", "didFailToLoadInterstitial")}},
    {{{"zap", "key"}},
     "heyzap",
     "sdk.heyzap",
     {R"(start["key"])"},
     {"showInterstitial[]"},
     {R"({"showInterstitial": {"events": [{"code": "fetch_failed"}, {"code": "failed"}]}})"}},
    {{{"mco", ""}},
     "mobilecore",
     "sdk.mobilecore",
     {R"(init["SECRET",0,10])"},
     {"showOfferWall[]"},
     {sends("showOfferWall", "status", R"("level": "OFFERWALL_SHOW_ERROR")")}},
};

// The members of the object stand in alphabetical order, as they do in the recorded call. The
// texts are the ones used when the settings give nothing but the application.
const std::string MEDIABRIX_LOAD =
    R"(load["Android_Rewards",{"achievementText":"Level Complete!","enticeText":"Just watch this short video for ",)"
    R"("loadingText":"Loading","optinbuttonText":"Watch Now!","rescueTitle":"Title",)"
    R"("rewardText":"Unlock Next Level For Free!","title":"Level Complete!","useMBbutton":"true"}])";

// Where a function has a list of answers, each call uses up the next one: the check hears yes
// twice, and then the request hears no. A vungle video watched for 27 of 30 earns no reward, nor
// does one whose length is 0. A reward event without its confirming detail counts as a failure for
// adcolony and applovin. For hyprmx a completion after a cancellation must not turn the failure
// into a success, and an empty invocation is passed over.
const Network VIDEOS[] = {
    {{{"mbr", "app"}},
     "mediabrix",
     "sdk.mediabrix",
     {R"(initialize["https://videos.example/manifest/","app"])", MEDIABRIX_LOAD},
     {R"(show["Android_Rewards"])"},
     {sends("show", "adClosed", R"("level": "Android_Rewards")"), fails("show")}},
    {{{"adc", "appID,app;rewardZone,zone"}},
     "adcolony",
     "sdk.adcolony",
     {"isSupported[]", R"(configure["1.0","app","zone"])"},
     {R"(isRewardedVideoAvailable["zone"])", R"(showRewardedVideo[false,"zone"])"},
     {sends("showRewardedVideo", "V4VCReward|false"), sends("showRewardedVideo", "V4VCReward"),
      fails("showRewardedVideo"),
      R"({"isRewardedVideoAvailable": [{"answer": true}, {"answer": true}, {"answer": false}]})"}},
    {{{"hyp", "distributorId,d;propertyId,p"}},
     "hyprmx",
     "com.vzl.HyprMX",
     {R"(overrideFunctionKey["simulated-advertising-id"])", R"(initFunctionKey["d","p"])", "prepareFunctionKey[]"},
     {"showFunctionKey[]"},
     {R"({"showFunctionKey": {"events": [{"invoke": ["onOfferCancelled"]}, {"invoke": ["onOfferCompleted"]}]}})",
      R"({"showFunctionKey": {"events": [{"invoke": []}, {"invoke": ["onUserOptedOut"]}]}})",
      R"({"showFunctionKey": {"events": [{"invoke": ["onNoContentAvailable"]}]}})", fails("showFunctionKey")}},
    {{{"ssa", "applicationKey,key"}},
     "supersonic",
     "sdk.supersonic",
     {"initialize[]", R"(initRewardedVideo["key","simulated-advertising-id"])"},
     {"showRewardedVideo[]"},
     {sends("showRewardedVideo", "videoClosed")}},
    {{{"vun", "app"}},
     "vungle",
     "sdk.vungle",
     VUNGLE_SET_UP,
     {"isAdAvailable[]", R"(displayIncentivizedAd["",true])"},
     {sends("displayIncentivizedAd", "AD_VIEWED", R"("data": {"watched": 27, "length": 30})"),
      sends("displayIncentivizedAd", "AD_VIEWED", R"("data": {"watched": 1, "length": 0})"),
      R"({"isAdAvailable": [{"answer": true}, {"answer": true}, {"answer": false}]})"}},
    {{{"lov", ""}},
     "applovin",
     "sdk.applovin",
     APPLOVIN_SET_UP,
     {"showRewardedVideo[]"},
     {sends("showRewardedVideo", "reward", R"("data": {"description": "DECLINED_TO_VIEW"})"),
      sends("showRewardedVideo", "reward")}},
};

class NetworksTest : public AdsTest
{
protected:
    NetworksTest()
    {
        build.settings.insert({{"appLovinSdkKey", "SECRET"},
                               {"mobileCoreDeveloperHash", "SECRET"},
                               {"mediaBrixManifestUrl", "https://videos.example/manifest/"}});
        // The order names all six video networks although most tests start one or two of them, so
        // the host has to pass over those without an adapter.
        server.reply("api/getRewardedAdOrder",
                     R"(["mediabrix", "adcolony", "hyprmx", "supersonic", "vungle", "applovin"])");
    }

    void startWith(const Network& network, const std::string& changes)
    {
        // Describing the phone afresh removes the changes of the case before. Without it the
        // refusals in a table would pile up, and a later case could fail for an earlier reason.
        usePhone();
        addExtension(network.sdk, changes);
        startAds(network.settings);
    }

    /// The number of backups that one request leads to.
    int backupsOfOneRequest()
    {
        struct Counter : MockInterstitials
        {
            void showBackupAd() override { ++backups; }
            int backups = 0;
        } counter;
        // The request goes to the real manager, while the adapters find the counter in the wrapper
        // when they ask for a backup. The backup is thus counted and not carried out, and no
        // second network is drawn in.
        host::IInterstitialAdManager* manager = std::exchange(host::wrapper().interstitialAdManager, &counter);
        manager->showAd("here");
        // The time has to pass while the counter is still in place, since many SDKs report their
        // failure later and not within the call.
        advance(ADVERT);
        // The counter lives on this function's stack, so the wrapper must not keep pointing to it.
        host::wrapper().interstitialAdManager = manager;
        return counter.backups;
    }

    /// Requests the video of the last check, and consents where that is asked for.
    void play()
    {
        // With an opt-in supplied by the game, consent is a plain call and needs no clicks on the
        // host's own screen. The list stays empty when the network asks the player itself.
        supplyOptIn();
        requestVideo();
        if (!take(ownOptIns).empty())
            game().call("customOptIn", {true});
    }

    int countCalls(std::string_view sdk, std::string_view function) const
    {
        // Reads the record without emptying it, so the count covers everything since the last
        // start unless takeCalls has removed some in between.
        return static_cast<int>(std::ranges::count(callsTo(sdk), function, &rt::SimulatedDevice::Call::function));
    }

    /// Minutes pass quickly without frames.
    static void stopFrames() { rt::scheduler().setFrameRate(0); }
};

TEST_F(NetworksTest, InterstitialAdaptersDriveTheirSdksAndCallForOneBackup)
{
    for (const Network& network : INTERSTITIALS) {
        SCOPED_TRACE(network.sdk);
        // For admob the loading must be answered by an event before the advert counts as received.
        // The comparison with std::string compares the text and not the two pointers.
        startWith(network, network.name == std::string("admob") ? sends("loadInterstitial", "RECEIVED_AD") : "{}");
        // Reading the calls also removes them, so the comparison after the request sees nothing of
        // the set-up.
        EXPECT_EQ(takeCalls(network.sdk), network.setUp);
        EXPECT_EQ(backupsOfOneRequest(), 0);
        EXPECT_EQ(takeCalls(network.sdk), network.show);
        EXPECT_THAT(takeTracked(), Contains(std::string("AdCalled-") + network.name));
        // The keys in the tables are written as SECRET so that this one check finds any of them in
        // the log.
        EXPECT_FALSE(logged("SECRET"));

        for (const std::string& refusal : network.refusals) {
            startWith(network, refusal);
            EXPECT_EQ(backupsOfOneRequest(), 1) << refusal;
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(NetworksTest, VideoAdaptersDriveTheirSdksAndEndInOneOutcome)
{
    for (const Network& network : VIDEOS) {
        SCOPED_TRACE(network.sdk);
        startWith(network, "{}");
        EXPECT_EQ(takeCalls(network.sdk), network.setUp);
        EXPECT_TRUE(videoAvailable());
        // The check may question the SDK too. Those calls are dropped, as the expected list begins
        // with the request.
        takeCalls(network.sdk);
        play();
        EXPECT_EQ(takeCalls(network.sdk), network.show);
        advance(ADVERT);
        EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoComplete"));
        EXPECT_TRUE(videoAvailable()) << "the next video is ready";

        for (const std::string& refusal : network.refusals) {
            startWith(network, refusal);
            // The refusals must not show in the check: the video is offered first and fails only
            // when it is played.
            EXPECT_TRUE(videoAvailable()) << refusal;
            play();
            advance(ADVERT);
            EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoFail")) << refusal;
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(NetworksTest, AnOfferThatHasGoneSinceTheCheckTakesTheOptInDown)
{
    for (const auto& [key, sdk, code] : {std::tuple{"hyp", "com.vzl.HyprMX", "noOffersAvailable"},
                                         {"ssa", "sdk.supersonic", "noMoreOffers"},
                                         {"ssa", "sdk.supersonic", "initFailed"}}) {
        // The game supplies no opt-in here, so the host's own screen is up when the event arrives.
        startAds({{key, ""}});
        videoAvailable();
        requestVideo();
        raise(sdk, code);
        click("sureButton");
        click("btn_claimReward");
        // The failure is reported once, whatever the two clicks do afterwards.
        EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoFail")) << code;
        EXPECT_FALSE(isShown("btn_claimReward")) << code;
    }
}

TEST_F(NetworksTest, AppLovinCallsForNoBackupOnceItsInterstitialHasLoaded)
{
    // The first event is about a rewarded video and does not concern the interstitial. The last
    // one, a load without data, is a failure in the table above, but after a success it no longer
    // matters.
    addExtension("sdk.applovin", R"({"loadAndShowInterstitial": {"events": [
        {"code": "load", "data": {"adType": "rewarded"}}, {"code": "load", "data": {"success": true}}, {"code": "load"}]}})");
    startAds({{"lov", ""}});
    EXPECT_EQ(backupsOfOneRequest(), 0);
}

TEST_F(NetworksTest, UnsupportedSdksAreNotStartedAndBrokenOnesAreLeftOut)
{
    // Each of the four is asked whether it is supported and then gets no further set-up call.
    for (const char* sdk : {"sdk.admob", "sdk.gamehouse", "sdk.vungle", "sdk.adcolony"})
        addExtension(sdk, answers("isSupported", "false"));
    addExtension("sdk.heyzap", fails("start"));
    startAds({{"adm", ""}, {"gho", ""}, {"vun", ""}, {"adc", ""}});
    for (const char* sdk : {"sdk.admob", "sdk.gamehouse", "sdk.vungle", "sdk.adcolony"})
        EXPECT_THAT(takeCalls(sdk), ElementsAre("isSupported[]")) << sdk;
    requestAd();
    // An admob that was not started still takes part in the choice and is asked to load once.
    EXPECT_EQ(countCalls("sdk.admob", "loadInterstitial"), 1);

    // None of the three can serve the request: gamehouse is still unsupported, heyzap failed while
    // starting, and postitial is created but provides no interstitial here. The failed start is
    // logged and does not stop the others from being set up.
    startAds({{"gho", ""}, {"zap", ""}, {"pmp", ""}});
    requestAd();
    EXPECT_TRUE(logged("Error setting up heyzapad newtork"));
    EXPECT_TRUE(logged("No Ad Providers Available"));
    EXPECT_THAT(takeCalls("sdk.postitial"), ElementsAre("onCreate[]"));
}

TEST_F(NetworksTest, OfferNetworksStartOnceWithAnIdOfTheirOwnWhenTrackingIsLimited)
{
    addExtension("com.vzl.kivo", R"({"getKivo": {"answer": "device"}, "getPackageName": {"answer": "package"}})");
    // Without an answer from the SDK the offer networks have to wait for the event, which is why
    // no video is available at first.
    addExtension("sdk.admob", answers("loadAdvertisingId", "null"));
    // Both the word "limited" and an empty id mean that there is no advertising id to use, so one
    // is built from the package and the device, as "package::device".
    for (const char* id : {"limited", ""}) {
        startAds({{"hyp", ""}, {"ssa", ""}});
        EXPECT_FALSE(videoAvailable());
        raise("sdk.admob", "ADVERTISING_ID", id);
        // The networks have started with the first event, so a second id must not start them
        // again. The exact list for supersonic below proves it.
        raise("sdk.admob", "ADVERTISING_ID", "too late");
        advance(ADVERT);
        EXPECT_EQ(takeCalls("com.vzl.HyprMX").front(), R"(overrideFunctionKey["package::device"])");
        EXPECT_THAT(takeCalls("sdk.supersonic"),
                    ElementsAre("initialize[]", R"(initRewardedVideo[null,"package::device"])"));
    }
}

TEST_F(NetworksTest, AnotherAppCannotGrantAHyprMXReward)
{
    startAds({{"hyp", ""}});
    videoAvailable();
    requestVideo();
    // The SDK reports back through invocations of the application, which other apps can send as
    // well. The opt-in is still unanswered and no offer is running, so a completion at this point
    // must grant nothing.
    rt::application().dispatchEvent(rt::InvokeEvent({"onOfferCompleted"}));
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(NetworksTest, HyprMXPollsSoonAfterANoAndSeldomAfterAYes)
{
    // Counts from the start, so the poll made during set-up is the first.
    const auto polls = [this] { return countCalls("com.vzl.HyprMX", "prepareFunctionKey"); };
    // The first two polls bring no offer, in two different ways, and the third brings one, which
    // lengthens the wait after it.
    addExtension("com.vzl.HyprMX", R"({"prepareFunctionKey": [{"events": [{"code": "noOffersAvailable"}]},
        {"events": [{"code": "error"}]}, {"events": [{"code": "offersAvailable"}]}]})");
    startAds({{"hyp", ""}});
    stopFrames();

    // One second has passed, and a timer that is running keeps its schedule.
    raise("com.vzl.HyprMX", "error");
    // The wait after a no is 120 seconds: one second has gone by, 118 more are not enough, and the
    // next one brings the second poll. After another 120 the third poll finds an offer, and the
    // wait becomes 600, so 599 seconds add nothing and one more brings the fourth. If the error
    // raised above restarted the timer, the second poll would come too late.
    for (const auto& [wait, count] : {std::pair{118s, 1}, {1s, 2}, {120s, 3}, {599s, 3}, {1s, 4}}) {
        advance(wait);
        EXPECT_EQ(polls(), count);
    }
    // The pause stops the polling, so 200 seconds bring no poll. After the next resume one comes
    // within 120 seconds.
    game().send("qfRequestResumeGame");
    game().send("qfRequestPauseGame");
    advance(200s);
    EXPECT_EQ(polls(), 4);
    game().send("qfRequestResumeGame");
    advance(120s);
    EXPECT_EQ(polls(), 5);
}

TEST_F(NetworksTest, MediaBrixKeepsItsTwoZonesApart)
{
    // The mode "both" loads two zones, and the rescue zone is loaded last, which is why the last
    // call is examined. Its title comes from helpTitle, and its achievementText is the reward text
    // and not "Won".
    startAds({{"mbr", "appID,app;mode,both;achievementText,Won;rewardText,A gem;helpTitle,Stuck;helpText,"}});
    const rt::Value::List rescue = callsTo("sdk.mediabrix").back().arguments;
    EXPECT_EQ(rescue[0], "Android_Rescue");
    EXPECT_EQ(rescue[1]["title"], "Stuck");
    EXPECT_EQ(rescue[1]["achievementText"], "A gem");

    EXPECT_FALSE(videoAvailable({"standard"}));
    EXPECT_FALSE(videoAvailable({"help"}));
    raise("sdk.mediabrix", "adReady", "Android_Rescue");
    EXPECT_TRUE(videoAvailable({"help"}));
    requestVideo();
    // A confirmation for the other zone and the closing of an unknown one must not touch the
    // running video. The rescue zone then closes without a confirmation of its own, so the request
    // fails.
    raise("sdk.mediabrix", "rewardConfirmation", "Android_Rewards");
    raise("sdk.mediabrix", "adClosed", "Elsewhere");
    raise("sdk.mediabrix", "adClosed", "Android_Rescue");
    EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoFail"));
    EXPECT_FALSE(isShown("btn_closeFailure")) << "the network has its own screens";

    // The title given with the check is used for the load that follows when the zone closes.
    EXPECT_TRUE(videoAvailable({"achievement", "New title"}));
    raise("sdk.mediabrix", "adClosed", "Android_Rewards");
    EXPECT_EQ(callsTo("sdk.mediabrix").back().arguments[1]["title"], "New title");

    // Settings written as pairs need a mode before anything is loaded, while the bare "app" of the
    // table loads the rewards zone without one.
    startAds({{"mbr", "appID,app"}});
    EXPECT_EQ(countCalls("sdk.mediabrix", "load"), 0) << "there is no mode";
}

TEST_F(NetworksTest, MediaBrixRetriesOnlyInTheForeground)
{
    // Each load is answered with a refusal, so the adapter has a reason to try again for as long
    // as the test runs.
    addExtension("sdk.mediabrix", sends("load", "adUnavailable", R"("level": "Android_Rewards")"));
    startAds({{"mbr", "app"}});
    stopFrames();
    takeCalls("sdk.mediabrix");

    // The time up to the pause holds one retry. The 500 seconds in the background add none, and
    // the next retry comes 120 seconds after the return, as the steps of 119 and 1 show.
    advance(120s);
    setActive(false);
    advance(500s);
    setActive(true);
    advance(119s);
    EXPECT_THAT(takeCalls("sdk.mediabrix"), ElementsAre(MEDIABRIX_LOAD, "onPause[]", "onResume[]"));
    advance(1s);
    rt::application().exit();
    EXPECT_THAT(takeCalls("sdk.mediabrix"), ElementsAre(MEDIABRIX_LOAD, "onDestroy[]"));
}

TEST_F(NetworksTest, HualeTakesTheBackKeyFromTheGame)
{
    startAds({{"hua", ""}});
    // The game claims the back key for itself, and huale must get it all the same. Enter shows
    // that other keys are not held back.
    game().setHandlesBackButton(true);
    EXPECT_TRUE(pressKey(rt::Key::Enter));
    EXPECT_FALSE(pressKey(rt::Key::Back));
    EXPECT_THAT(takeCalls("sdk.huale"), ElementsAre("quit[]"));
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(NetworksTest, MobileCoreHasAStickerAndXplodeHasMoreGames)
{
    // The sticker is reported as showing at the first question and as gone at the second, so the
    // main menu hides it and playing finds nothing to hide.
    addExtension("sdk.mobilecore", R"({"isStickeeShowing": [{"answer": true}, {"answer": false}]})");
    startAds({{"mco", ""}, {"xpl", ""}});
    takeCalls("sdk.mobilecore");
    for (const char* state : {"game_end", "main_menu", "playing"})
        game().call("reportGameState", {state});
    EXPECT_THAT(takeCalls("sdk.mobilecore"),
                ElementsAre("showStickee[]", "isStickeeShowing[]", "hideStickee[]", "isStickeeShowing[]"));

    // showMoreGames is called on the concrete manager, and the cast throws std::bad_cast if
    // another one stands in the wrapper.
    EXPECT_TRUE(dynamic_cast<host::InterstitialAdManager&>(*host::wrapper().interstitialAdManager).showMoreGames());
    EXPECT_EQ(takeCalls("sdk.xplode").back(), R"(presentPromotion["moregames"])");
}

TEST_F(NetworksTest, EventsThatComeUnaskedAndTwiceBeforeTheControllerDoNoHarm)
{
    // Mixes successes, failures and the unknown code "?", none of them preceded by a request.
    const std::pair<const char*, Lines> events[] = {
        {"sdk.admob", {"FAILED_TO_RECEIVE_AD", "ADVERTISING_ID"}},
        {"sdk.mediabrix", {"started", "rewardConfirmation", "adClosed", "adUnavailable"}},
        {"sdk.adcolony", {"V4VCReward|true", "V4VCReward"}},
        {"sdk.supersonic", {"initSucceeded", "adCredited", "videoClosed"}},
        {"sdk.fuse", {"adAvailabilityChecked", "AdAvailabilityRequestAdNotAvialable"}},
        {"sdk.vungle", {"AD_VIEWED"}},
        {"sdk.applovin", {"load", "reward"}},
        {"sdk.heyzap", {"failed"}},
        {"com.vzl.airconnector",
         {"onSuccessRewardGranted", "onHelperRewardedAdDismissed", "onInterstitialAdFailed", "?"}},
    };
    for (const char* mode : {"trv", "vzl"}) {
        // Only launches and does not wait for the game, so that the first round of events meets a
        // host whose controller is not there yet.
        launch({{mode, ""},
                {"adm", ""},
                {"mbr", ""},
                {"adc", ""},
                {"ssa", ""},
                {"fus", ""},
                {"vun", ""},
                {"lov", ""},
                {"zap", ""}});
        // Before the scenes have loaded, and after.
        for (int round = 0; round < 2; ++round) {
            for (const auto& [sdk, codes] : events) {
                // One set of data serves all events: it says that an advert is available, but
                // gives the length as a list and adUnits as a text, so adapters also meet values
                // of the wrong type.
                for (const std::string& code : codes)
                    raise(sdk, code, "Android_Rewards", R"({"available": true, "length": [], "adUnits": "x"})");
            }
            advance(100ms);
        }
        advance(11s);
        // A host screen left open would keep the game from being touched, so this and the next
        // line show that no outcome screen was put up.
        EXPECT_TRUE(game().gpuLayerTouchable);
        EXPECT_FALSE(isShown("btn_closeFailure") || isShown("btn_closeConfirmation"));
        // An availability event must not show an advert that nobody requested.
        EXPECT_EQ(countCalls("sdk.admob", "loadInterstitial") + countCalls("sdk.fuse", "showAd"), 0);
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace test
