/*
 * Drives the packaged overlays the way a player would, by reporting game locations and clicking,
 * and checks the texts, places, stored values and extension calls that result. Most tests share a
 * fixture that prepares the build and the server's replies and leaves the launch to the test,
 * because the launch table differs from case to case. A further launch within a test shows what
 * outlives a run. The last test builds its own harness for the desktop build.
 */
#include "OverlayFixture.h"
#include "game/support/BoardPlayer.h"
#include "game/support/GameHarness.h"
#include "host/promotion/overlays/OverlayManager.h"
#include "support/ServiceMocks.h"

namespace {

using namespace testing;

struct PackagedOverlays : test::OverlayFixture
{
    PackagedOverlays()
    {
        build.description["ovr"] = "notifyDynamic;notifyHiddenObject;quickLaunch";
        build.description["var"] = "notifyChannel,news|channelName,puzzle";
        server.reply("dso/*", "{}");
        addExtension("sdk.lockscreen");
    }

    /// The device-wide store as it was last sent to its service.
    std::string sentValues()
    {
        // The values are sent in the background, so they must arrive before the last request is
        // read. Some request must have been made by then, since back() needs a list that is not
        // empty.
        settle();
        return server.requests("dso/*").back().body;
    }
};

TEST_F(PackagedOverlays, TheOptInsToggleStoreAndStayClosed)
{
    start();
    settle();
    report("main_menu");
    // The toggle ends at the right edge of a screen 1024 wide: 574 + 450 = 1024.
    EXPECT_EQ(placeOf("notifyDynamic/toggle"), (rt::Rect{574, 0, 450, 135}));
    EXPECT_THAT(shownTexts(),
                ElementsAre("Receive notifications when we\nrelease new hidden object games?", "No", "Tap to toggle",
                            "Receive notifications when we\nrelease new puzzle games?", "No", "Tap to toggle"));
    EXPECT_FALSE(logged("No such picture"));

    click("notifyDynamic/toggle");
    // Each opt-in draws three texts, its question, its answer and the hint, so the answers are the
    // second and the fifth. The click may change the fifth only.
    EXPECT_THAT(shownTexts(), ElementsAre(_, "No", _, _, "Yes!", _));
    // The key comes from the notifyChannel entry of `var`, and the value is the text "true", not a
    // boolean.
    EXPECT_EQ(sentValues(), R"({"news":"true"})");
    // The first tap turns the opt-in on and the second turns it off again. The key then stays in
    // the store as "false" instead of being removed.
    for (int taps = 0; taps < 2; ++taps) {
        click("notifyHiddenObject/toggle");
        settle();
    }
    EXPECT_EQ(sentValues(), R"({"news":"true","notifyHiddenObject":"false"})");

    report("playing");
    EXPECT_THAT(shownTexts(), IsEmpty());
    report("game_end");
    click("notifyDynamic/close");
    // Going back to the main menu must not reopen an overlay that was closed in this run.
    report("main_menu");
    EXPECT_FALSE(isShown("notifyDynamic"));

    // A new launch forgets the closing but not the answer, which comes back from the store as
    // "Yes!".
    start();
    report("main_menu");
    EXPECT_THAT(shownTexts(), ElementsAre(_, "No", _, _, "Yes!", _));
}

TEST_F(PackagedOverlays, AnOptInWorksWithoutAStoreAndTheConnectorOnGooglePlayReplacesIt)
{
    start({{"dso", "skip"}, {"vzl", ""}});
    report("main_menu");
    click("notifyDynamic/toggle");
    EXPECT_TRUE(showsText("Yes!"));

    start({{"ctx", "googleplay"}, {"vzl", ""}});
    report("main_menu");
    EXPECT_FALSE(isShown("notifyDynamic"));
}

TEST_F(PackagedOverlays, TheQuickLaunchTakesTheMainMenusCorner)
{
    start({{"qui", "yes"}});
    report("main_menu");
    // Just "true" turns the quick launch on. With "yes" not even init reaches the extension.
    EXPECT_FALSE(isShown("quickLaunch") || isShown("quickLaunchButton"));
    EXPECT_THAT(callLines("sdk.lockscreen"), IsEmpty());

    start({{"qui", "true"}});
    report("main_menu");
    // The repeated report shows that init is called once, while showOptIn is called twice.
    report("main_menu");
    EXPECT_THAT(shownTexts(), ElementsAre("Tap here to adjust how Seekmoor will appear on your lock screen."));
    EXPECT_EQ(placeOf("quickLaunchButton"), (rt::Rect{956, 0, 68, 68}));
    click("quickLaunchButton");
    click("quickLaunch/settings");
    EXPECT_THAT(callLines("sdk.lockscreen"),
                ElementsAre("init[]", "showOptIn[]", "showOptIn[]", "showSettings[]", "showSettings[]"));

    report("game_end");
    EXPECT_FALSE(isShown("quickLaunch") || isShown("quickLaunchButton"));
    EXPECT_TRUE(isShown("notifyDynamic"));
}

TEST_F(PackagedOverlays, TheQuickLaunchGoesOnWithoutItsButtonsPicture)
{
    for (const bool damaged : {false, true}) {
        if (damaged)
            putInPackage("quickLaunchButton.png", "no picture");
        else
            removeFromPackage("quickLaunchButton.png");
        start({{"qui", "true"}});
        report("main_menu");
        EXPECT_TRUE(logged("QuickLaunch could not load quickLaunchButton.png")) << damaged;
        click("quickLaunch/settings");
        EXPECT_THAT(callLines("sdk.lockscreen"), Contains("showSettings[]")) << damaged;
    }
}

TEST_F(PackagedOverlays, TheTestVideoCoversTheGameUntilAButtonEndsIt)
{
    // NiceMock keeps quiet about calls that are not overridden here, and the two endings are noted
    // in the order they come.
    struct Rewards : NiceMock<test::MockRewards>
    {
        void videoSuccess() override { endings.push_back("success"); }
        void videoFail() override { endings.push_back("fail"); }
        Lines endings;
    } rewards;
    start({{"ovr", "rewardedVideoTest"}});
    application().rewardAdManager = &rewards;

    for (const char* button : {"videoFail", "videoSuccess"}) {
        host::OverlayManager::checkOverlaysWithGameLocation("rewardedVideoTesting");
        report("playing");
        // The quit button lies under the overlay. If the click got through to it, exitStatus would
        // be set at the end.
        click("quitBtn");
        click(button);
        EXPECT_FALSE(isShown("rewardedVideoTest"));
    }

    EXPECT_THAT(rewards.endings, ElementsAre("fail", "success"));
    EXPECT_FALSE(exitStatus);
    // The application holds the address of `rewards`, a local that is destroyed before the
    // fixture, so the game is stopped while it still exists.
    stop();
}

TEST(DesktopBuild, ShowsItsTestingMessagesUntilTheyAreClosed)
{
    test::GameHarness app;
    app.useBuild("desktop");
    app.startGame({{"levelunlocked", 2}});

    // This message appears under the pointer, between the press and the release.
    app.click("highscoreBtn");
    EXPECT_THAT(app.shownTexts(), Contains(StartsWith("Display Leaderboard with id:\nHighScores")));
    app.click("testingMessage/close");
    EXPECT_FALSE(app.isShown("testingMessage"));

    app.openLevel(2);
    test::BoardPlayer(app).winLevel();
    EXPECT_THAT(app.shownTexts(), Contains(HasSubstr("\n\nThe actual ")));
}

} // namespace
