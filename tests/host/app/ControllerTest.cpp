/*
 * Checks how the host passes pausing, resuming, the back key and quitting between the system and
 * the game. A test moves the simulated device or clock and then reads the notices sent to the
 * game, where both their order and their number count. Many cases repeat a signal or send it from
 * inside another one, because a doubled notice is as wrong as a lost one.
 */
#include "runtime/device/Application.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;

struct Controller : HostTest
{
    // Throws away the notices of the start, so a test sees just those it causes itself.
    void play(const Table& description = {})
    {
        start(description);
        takeNotices();
    }
};

TEST_F(Controller, TheGamePausesAtOnceAndResumesAfterADelay)
{
    play();
    setActive(false);
    // The system may report the same change twice. The repeat must not pause the game again.
    rt::application().dispatchEvent(rt::Event(rt::Application::DEACTIVATE));
    EXPECT_THAT(takeNotices(), ElementsAre("qfwGamePausing"));
    EXPECT_TRUE(logged("TrackingManager: GameDeactivate"));

    setActive(true);
    // The delay is 250ms: nothing at 249, the notice one step later.
    advance(249ms);
    EXPECT_THAT(takeNotices(), IsEmpty());
    advance(1ms);
    EXPECT_THAT(takeNotices(), ElementsAre("qfwGameResumed"));

    rt::application().dispatchEvent(rt::Event(rt::Application::ACTIVATE));
    advance(1s);
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(Controller, TheGameNeverResumesInTheBackground)
{
    play();
    setActive(false);
    setActive(true);
    // 100ms is inside the delay, so a resume is still pending when the application leaves again.
    // It has to be dropped, or the game would wake up in the background.
    advance(100ms);
    setActive(false);
    advance(10s);
    // Each leaves the number of pauses open and rules out any resume.
    EXPECT_THAT(takeNotices(), Each("qfwGamePausing"));
}

TEST_F(Controller, TapToResumeWaitsForTheTapAndKeepsItFromTheGame)
{
    play({{"tap", "true"}});
    // The second round shows that the overlay and its tap work again after use.
    for (int round = 0; round < 2; ++round) {
        setActive(false);
        setActive(true);
        advance(10s);
        EXPECT_THAT(shownTexts(), ElementsAre("Tap to resume"));
        EXPECT_THAT(takeNotices(), ElementsAre("qfwGamePausing"));

        // The tap lands where the game has its quit button. It must count as the tap to resume and
        // nothing more, so no quitting notice follows.
        click("quitBtn");
        EXPECT_THAT(takeNotices(), ElementsAre("qfwGameResumed"));
        EXPECT_FALSE(isShown("resumeOverlay"));
    }

    // With this stage setting the tap is not asked for, and the ordinary 250ms delay applies.
    play({{"tap", "true"}, {"stg", "noScaleForced"}});
    setActive(false);
    setActive(true);
    advance(250ms);
    EXPECT_THAT(takeNotices(), ElementsAre("qfwGamePausing", "qfwGameResumed"));
}

TEST_F(Controller, ATurnedDeviceIsTurnedBackOnReturn)
{
    // The answers are used up one per call. The single "upsideDown" leads to one call that sets
    // "default" again, and the reading after it needs none.
    addExtension("device.orientation", R"({"setOrientation": {},
        "getOrientation": [{"answer": "default"}, {"answer": "upsideDown"}, {"answer": "default"}]})");
    play();
    for (const bool active : {false, true, false, true})
        setActive(active);
    EXPECT_THAT(callLines("device.orientation"), Contains(R"(setOrientation["default"])").Times(1));
}

TEST_F(Controller, TheBackKeyGoesToThePageThenTheGameThenTheSystem)
{
    play();
    game().setHandlesBackButton(true);
    game().send("qfRequestShowMoreGames");
    // Asking again while the page is up must not announce it twice.
    game().send("qfRequestShowMoreGames");
    EXPECT_TRUE(pressKey(rt::Key::Enter));
    // pressKey returns true when the key is left to the system. The page takes Back, though the
    // game handles it too, and ignores Enter.
    EXPECT_FALSE(pressKey(rt::Key::Back));
    EXPECT_THAT(takeNotices(), ElementsAre("qfwMoreGamesShowing", "qfwMoreGamesDismissed"));
    EXPECT_TRUE(logged("Game state is:more_games") && logged("Game state is:main_menu"));

    EXPECT_FALSE(pressKey(rt::Key::Back));
    EXPECT_THAT(takeNotices(), ElementsAre("qfUserPressedBackButton"));
    EXPECT_TRUE(rt::application().keepAwake());

    game().setHandlesBackButton(false);
    // With neither a page nor the game to take the key, the system gets it and the screen may
    // sleep again.
    EXPECT_TRUE(pressKey(rt::Key::Back));
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_FALSE(rt::application().keepAwake());
}

TEST_F(Controller, TheChannelsOwnMoreGamesScreenComesFirst)
{
    // The first call succeeds, so the channel's screen replaces the host's and the game hears
    // nothing. The second fails, and the host shows its own page.
    addExtension("sdk.huale", R"({"showMoreGames": [{}, {"failure": "inactive"}], "*": {}})");
    play({{"hua", ""}});
    game().send("qfRequestShowMoreGames");
    EXPECT_THAT(takeNotices(), IsEmpty());
    game().send("qfRequestShowMoreGames");
    EXPECT_THAT(takeNotices(), ElementsAre("qfwMoreGamesShowing"));
}

TEST_F(Controller, AQuitFromInsideTheGamesOwnHandlerEndsTheApplicationOnce)
{
    // A plain quit, a quit sent while the game handles the pause, and a second quit sent while it
    // handles the first.
    const std::function<void()> ways[] = {
        [this] { click("quitBtn"); },
        [this] {
            game().sendOn("qfwGamePausing", "qfRequestQuitGame");
            game().send("qfRequestPauseGame");
        },
        [this] {
            game().sendOn("qfwGameQuitting", "qfRequestQuitGame");
            click("quitBtn");
        },
    };
    for (const auto& quit : ways) {
        play();
        quit();
        EXPECT_THAT(takeNotices(), Contains("qfwGameQuitting").Times(1));
        EXPECT_THAT(debugLog, Contains("TrackingManager: GameQuit").Times(1));
        EXPECT_EQ(exitStatus, 0);
        EXPECT_FALSE(isShown("gameLoader"));
        // Lets timers left over from the quit run out, which must raise no error.
        advance(1s);
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(Controller, AGameThatQuitsWhileItIsBeingConnectedIsNeverShown)
{
    for (const bool insideHandshake : {true, false}) {
        launch({{"spl", "true"}});
        advance(1s);
        // Bound after the launch and before the game loads, in time for the game's first qfLog.
        // The quit comes either within that command or with the later qfwSetPlatform.
        container().signaller.bind([&](const std::string& command) {
            if (command == "qfLog" && insideHandshake)
                game().send("qfRequestQuitGame");
            else if (command == "qfLog")
                game().sendOn("qfwSetPlatform", "qfRequestQuitGame");
        });
        awaitGame();
        EXPECT_THAT(debugLog, Contains("TrackingManager: GameQuit").Times(1));
        // OrderTest has statistic 8 after "API created successfully.", a point that this game must
        // not reach.
        EXPECT_THAT(statistics(), Not(Contains("8")));
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(Controller, TheDesktopBuildLogsToItsConsoleWhichCanPressBack)
{
    useBuild("desktop");
    play();
    // The console has a stage of its own beside that of the game.
    ASSERT_THAT(stages(), SizeIs(2));
    const auto& console = shown<rt::TextField>("txtConsole");
    EXPECT_THAT(console.text(), StartsWith("[Sandbox Start]\nInit Container.\nLoad game...\nAPI log:ready\ndesktop"));

    game().setHandlesBackButton(true);
    click("Simulate Back Button");
    EXPECT_THAT(takeNotices(), ElementsAre("qfUserPressedBackButton"));
    EXPECT_EQ(console.runs().back().format.size, 10);

    // Level 2 becomes a run of its own, in red.
    container().log("trouble", 2);
    EXPECT_EQ(console.runs().back().text, "\ntrouble");
    EXPECT_EQ(console.runs().back().format.color.rgb, 0xFF0000u);
}

} // namespace

} // namespace test
