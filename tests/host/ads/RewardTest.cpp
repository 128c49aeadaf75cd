/*
 * Walks a rewarded video from the game's side: a test starts the adverts, asks with
 * videoAvailable, calls requestVideo, clicks through the opt-in and reads the notices the game
 * receives. That order matters, because a request lives on the check before it and a shown video
 * uses that check up. takeNotices and takeTracked hand over what has gathered since their last
 * call, so an expectation covers the steps after the previous one. game().gpuLayerTouchable runs
 * alongside: it stays false while a scene or the video is up.
 */
#include "AdsTest.h"
#include "host/ads/RewardScenes.h"
#include "runtime/display/TextField.h"

namespace test {
namespace {

class RewardTest : public AdsTest
{
protected:
    // Runs before the test body, so adcolony is already in the description when startAds builds
    // the networks.
    RewardTest() { build.description["adc"] = "appID,app;rewardZone,zone"; }

    /// Which of the opt-in's children can be seen.
    Lines optInPage() const
    {
        // The order here is the order of the result, since erase_if keeps the survivors in place.
        // The ElementsAre lists in the tests depend on it.
        Lines names{"sureButton",      "noThanksButton", "rewardText", "btn_claimReward",
                    "noThanksButton2", "btn_cancel",     "waitButton"};
        std::erase_if(names, [this](const std::string& name) { return !isShown(name); });
        return names;
    }

    std::string textOf(std::string_view name) const { return shown<rt::TextField>(name).text(); }

    // A failed ASSERT_TRUE leaves just this helper, and the calling test carries on. It takes the
    // short way, from sureButton straight to the claim.
    void checkAndClaim()
    {
        ASSERT_TRUE(videoAvailable());
        requestVideo();
        click("sureButton");
        click("btn_claimReward");
    }
};

TEST_F(RewardTest, GoesThroughTheThreePagesToTheRewardInBothOrientations)
{
    for (const char* orientation : {"landscape", "portrait"}) {
        build.aspectRatio = orientation;
        startAds();
        ASSERT_EQ(host::wrapper().ORIENTATION, orientation);
        // Drops what the start has tracked, so that the full list compared below begins with the
        // availability check.
        takeTracked();

        // The first text is the tag that returns in the tracked lines as "-help". The other three
        // fill achievementText, rewardText and finalRewardText in turn.
        ASSERT_TRUE(videoAvailable({"help", "Stuck?", "Five moves", "Here they are"}));
        requestVideo();
        EXPECT_THAT(optInPage(), ElementsAre("sureButton", "noThanksButton"));
        EXPECT_EQ(textOf("achievementText"), "Stuck?");
        // The first refusal is no failure yet: it leads to a page that offers btn_cancel or
        // waitButton, and waiting leads on to the reward page.
        click("noThanksButton");
        EXPECT_THAT(optInPage(), ElementsAre("btn_cancel", "waitButton"));
        click("waitButton");
        EXPECT_THAT(optInPage(), ElementsAre("rewardText", "btn_claimReward", "noThanksButton2"));
        EXPECT_EQ(textOf("rewardText"), "Five moves");

        click("btn_claimReward");
        // The second click must not start another video either: ShowRewardedVideoCalled-adcolony
        // stands once in the exact list below.
        click("btn_claimReward");
        EXPECT_THAT(takeNotices(), IsEmpty()) << "a double click is no failure";
        EXPECT_FALSE(game().gpuLayerTouchable);

        advance(ADVERT);
        EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoComplete"));
        EXPECT_THAT(optInPage(), IsEmpty());
        EXPECT_EQ(textOf("finalRewardText"), "Here they are");
        // The game is told of the reward while the result scene is still up, so its input must
        // wait for that scene to close.
        EXPECT_FALSE(game().gpuLayerTouchable);
        click("btn_closeConfirmation");
        EXPECT_FALSE(isShown("finalRewardText"));
        EXPECT_TRUE(game().gpuLayerTouchable);

        EXPECT_THAT(takeTracked(), ElementsAre("isRewardedVideoAvailable-help", "rewardStats-getRewardedVideoProvider",
                                               "rewardStats-check-adcolony", "rewardStats-adcolony-success",
                                               "requestRewardedVideo-help", "rewardStats-showOptIn-adcolony",
                                               "rewardStats-showOptIn-help-adcolony", "rewardStats-userOptIn-adcolony",
                                               "ShowRewardedVideoCalled-adcolony"));
        requestVideo();
        EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoFail")) << "one check is good for one video";
    }
}

TEST_F(RewardTest, CancelFailsWithoutASceneAndKeepsTheNetworkChosen)
{
    startAds();
    videoAvailable();
    requestVideo();
    // The button belongs to the game underneath. Had the click got through, exitStatus would hold
    // a value.
    click("quitBtn");
    ASSERT_FALSE(exitStatus) << "the scene shields the game";
    // Goes to the reward page, back by its refusal to the page with btn_cancel, and out.
    for (const char* button : {"sureButton", "noThanksButton2", "btn_cancel"})
        click(button);
    EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoFail"));
    EXPECT_FALSE(isShown("achievementText") || isShown("btn_closeFailure"));
    EXPECT_TRUE(game().gpuLayerTouchable);

    // No new videoAvailable is needed here: a cancelled opt-in has not used up the check, unlike a
    // video that was shown.
    requestVideo();
    EXPECT_THAT(optInPage(), ElementsAre("sureButton", "noThanksButton"));
}

TEST_F(RewardTest, FailureSceneClosesByItsButtonOrTenSecondsAfterItCame)
{
    // The refusal arrives during the call to the SDK, so the failure scene is up as soon as the
    // claim is clicked and its time counts from there.
    addExtension("sdk.adcolony",
                 R"({"showRewardedVideo": {"events": [{"code": "V4VCReward|false", "after": "inside"}]}})");
    startAds();
    checkAndClaim();
    advance(host::RewardScenes::RESULT_DURATION - 1ms);
    // A late second event brings a second notice but must not restart the clock: the scene still
    // closes 1ms later, RESULT_DURATION after it came.
    raise("sdk.adcolony", "V4VCReward");
    EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoFail", "rewardVideoFail"));
    EXPECT_TRUE(isShown("btn_closeFailure"));
    advance(1ms);
    EXPECT_FALSE(isShown("btn_closeFailure"));
    EXPECT_TRUE(game().gpuLayerTouchable);

    checkAndClaim();
    // The claim before this one has left its result showing, so closing this opt-in must not hand
    // the input back.
    checkAndClaim();
    EXPECT_FALSE(game().gpuLayerTouchable) << "the second opt-in has gone, but the first result is still up";
    click("btn_closeFailure");
    EXPECT_FALSE(isShown("btn_closeFailure"));
}

TEST_F(RewardTest, TextsThatTheGameLeavesOpenComeFromTheBuildOrTheHost)
{
    // Each case holds the build's entries, the game's arguments and the two texts expected. In the
    // second the game passes "Good job!", which is the host's own default, so it counts as left
    // open and the build's "Bravo" wins. In the third the game's "Mine" beats "Bravo".
    const std::tuple<Table, rt::Value::List, Lines> cases[] = {
        {{}, {}, {"Good job!", "Get a bonus!"}},
        {{{"mbr", "achievementText,Bravo;rewardText,A gem"}}, {"replace", "Good job!"}, {"Bravo", "A gem"}},
        {{{"mbr", "achievementText,Bravo;rewardText,A gem"}}, {"replace", "Mine", "Also mine"}, {"Mine", "Also mine"}},
    };
    // Keeps the choice on adcolony whatever a case adds to the description.
    server.reply("api/getRewardedAdOrder", R"(["adcolony"])");
    for (const auto& [description, arguments, texts] : cases) {
        startAds(description);
        videoAvailable(arguments);
        requestVideo();
        click("sureButton");
        EXPECT_EQ((Lines{textOf("achievementText"), textOf("rewardText")}), texts);
        click("btn_claimReward");
        advance(ADVERT);
        EXPECT_EQ(textOf("finalRewardText"), "Bonus Awarded!");
    }
}

TEST_F(RewardTest, AGameWithItsOwnOptInGetsNoticesAndNoScenes)
{
    startAds();
    supplyOptIn();
    videoAvailable({"help", "Stuck?"});
    requestVideo();
    EXPECT_THAT(ownOptIns, ElementsAre(R"(["help","Stuck?"])"));

    takeTracked();
    // Declining through the game's own page gives no notice and leaves the check good, so the
    // later true still plays a video. The true after that finds the check spent and fails.
    game().call("customOptIn", {false});
    advance(ADVERT);
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_THAT(takeTracked(),
                ElementsAre("rewardStats-customOptOut-adcolony", "rewardStats-customOptOut-help-adcolony"));

    game().call("customOptIn", {true});
    advance(ADVERT);
    game().call("customOptIn", {true});
    EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoComplete", "rewardVideoFail"));
    EXPECT_FALSE(isShown("achievementText") || isShown("finalRewardText") || isShown("btn_closeFailure"));
    EXPECT_TRUE(game().gpuLayerTouchable);
}

TEST_F(RewardTest, ChoosesTheFirstReadyNetworkOfTheOrder)
{
    // Makes 50000 entries of 9 characters, about 450 KB. The trailing comma lets the case below
    // finish the array with one more name.
    std::string huge = "[";
    for (int entry = 0; entry < 50000; ++entry)
        huge += R"("inmobi",)";

    // An answer that is no array falls back to a built-in order, here ending at hyprmx. In the
    // mixed array the entries that are no strings are skipped, adcolony says no, and vungle comes
    // next. Names must match in case, so "Vungle" finds nothing.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"order": ["vungle"]})", "hyprmx"},
        {"not json", "hyprmx"},
        {R"([null, 4, {}, "adcolony", "vungle", "hyprmx"])", "vungle"},
        {huge + R"("vungle"])", "vungle"},
        {R"(["adcolony", "Vungle"])", nullptr},
    };
    addExtension("sdk.adcolony", R"({"isRewardedVideoAvailable": {"answer": false}})");
    for (const auto& [order, chosen] : cases) {
        server.reply("api/getRewardedAdOrder", order);
        startAds({{"vun", "app"}, {"hyp", ""}, {"trv", ""}});
        EXPECT_EQ(videoAvailable(), chosen != nullptr);
        // The last tracked line tells the outcome. "replace" stands in for the tag when
        // videoAvailable gets no arguments.
        EXPECT_EQ(takeTracked().back(),
                  chosen ? "rewardStats-" + std::string(chosen) + "-success" : "isRewardedVideoAvailable-fail-replace");
    }

    server.reply("api/getRewardedAdOrder", "not json");
    startAds({{"trv", ""}});
    EXPECT_FALSE(videoAvailable()) << "an unreadable order drops the test network";
}

TEST_F(RewardTest, MissingScenesNeitherPlayWithoutConsentNorLeaveTheInputLocked)
{
    // Without the success scene the reward is still reported, and nothing is left on screen that
    // could hold the input.
    removeFromPackage("rewardSuccess-l.qfm");
    startAds();
    EXPECT_TRUE(logged("Error loading overlay"));
    checkAndClaim();
    advance(ADVERT);
    EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoComplete"));
    EXPECT_TRUE(game().gpuLayerTouchable);

    // With no page to ask on, the request has to fail. The advance gives a wrongly started video
    // the time to report itself.
    putInPackage("brandOptIn-l.qfm", "broken");
    startAds();
    videoAvailable();
    requestVideo();
    advance(ADVERT);
    EXPECT_THAT(takeNotices(), ElementsAre("rewardVideoFail"));
}

TEST_F(RewardTest, TheDesktopBuildsTestVideoEndsAsItsButtonsSay)
{
    useBuild("desktop");
    // Spelling out std::tuple once fixes the element type, so the second entry can be a bare list.
    for (const auto& [button, notice, closer] :
         {std::tuple{"videoSuccess", "rewardVideoComplete", "btn_closeConfirmation"},
          {"videoFail", "rewardVideoFail", "btn_closeFailure"}}) {
        startAds();
        checkAndClaim();
        // No time is advanced: the button itself ends the test video and the notice follows within
        // the click.
        click(button);
        EXPECT_THAT(takeNotices(), ElementsAre(notice));
        click(closer);
        EXPECT_FALSE(isShown(closer) || isShown(button));
    }
}

} // namespace
} // namespace test
