/*
 * Follows the container as it shows the splash, reads the game module, connects to it and places
 * it on the stage, and as it gives up or shuts down at each of these points. A normal run spends
 * one second on the loading text and, if asked to, three more on the splash before the game is
 * loaded. The tests stop the clock between these steps, or call loadGame and shutdownGame
 * directly, and then look at the stage, the errors and the container's loader and proxy.
 */
#include "host/core/FileStorage.h"
#include "host/ui/Screen.h"
#include "runtime/time/Scheduler.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;

struct Loading : HostTest
{
    // Stops right after the first second, when the loading text is gone and the splash, if it
    // could be loaded, is up.
    void startWithSplash(Table description = {})
    {
        description["spl"] = "true";
        launch(description);
        advance(1s);
    }
};

TEST_F(Loading, TheSplashStaysThreeSecondsOnItsBackground)
{
    launch({{"spl", "true"}, {"stg", "noScale"}, {"bgc", "0xFF0000"}});
    // The window exceeds 1024 by 600 by 200 and 100 pixels, and half of each is the splash's
    // offset: 100 and 50. The pixel at 5, 5 therefore lies outside the splash and shows the
    // background colour.
    resizeWindow({1224, 700});
    // One second of loading and all but the last millisecond of the three seconds.
    advance(1s + 2999ms);
    EXPECT_EQ(shown("splash").x(), 100);
    EXPECT_EQ(shown("splash").y(), 50);
    EXPECT_EQ(rt::stage().snapshot().pixel({5, 5}), 0xFFFF0000u);
    EXPECT_FALSE(container().gameLoader);

    advance(1ms);
    EXPECT_FALSE(isShown("splash") || isShown("splashBg"));
    EXPECT_TRUE(isShown("quitBtn"));
}

TEST_F(Loading, ABrokenSplashIsSkipped)
{
    putInPackage("qfSplashAnim.dat", "no archive");
    startWithSplash();
    EXPECT_TRUE(logged("could not load the splash"));
    EXPECT_FALSE(isShown("splashBg"));
    // The game is there after the first second already, so a broken splash does not cost its three
    // seconds.
    EXPECT_TRUE(isShown("quitBtn"));
}

TEST_F(Loading, AShutdownCancelsWhateverIsBeingLoaded)
{
    startWithSplash();
    container().shutdownGame(); // While the splash shows.
    for (const bool skipSplash : {false, true}) {
        application().ctx->skipSplash = skipSplash;
        container().loadGame("game.qfm");
        container().shutdownGame(); // While a file is being read.
    }
    // Longer than the splash lasts, so anything that was not cancelled would have appeared by now.
    advance(10s);
    EXPECT_FALSE(isShown("splash") || isShown("splashBg") || container().gameLoader);
    EXPECT_THAT(commands, IsEmpty());

    // Cancelling must not leave the container unable to load again.
    container().loadGame("game.qfm");
    awaitGame();
    EXPECT_TRUE(isShown("quitBtn"));
}

TEST_F(Loading, AGameThatCannotBeUsedIsReportedAndStaysHidden)
{
    // The splash's module opens as an archive, so the second pass fails later than the first, yet
    // has to end in the same report.
    const std::string withoutApi = readFromPackage("qfSplashAnim.dat");
    for (const std::string& bytes : {std::string("no archive"), withoutApi}) {
        putInPackage("game.qfm", bytes);
        start();
        EXPECT_THAT(take(errors), ElementsAre(StartsWith("[ERROR] could not load game:game.qfm")));
        EXPECT_FALSE(isShown("gameLoader"));
        // Statistic 8 goes out on a normal start, so its absence shows that this one was not
        // counted as such.
        EXPECT_THAT(statistics(), Not(Contains("8")));
        // Notices and the back key can still come when no game is connected, and must be handled
        // without one.
        container().notifyGame("qfwGamePausing");
        EXPECT_TRUE(pressKey(rt::Key::Back));
    }
}

TEST_F(Loading, OnlyThePackageIsTrustedWithCode)
{
    start();
    container().shutdownGame();
    // These are the bytes of the packaged game, so the refusals below are not due to a damaged
    // archive.
    host::FileStorage::storeFile("stored.qfm", readFromPackage("testgame.qfm"));
    // One address names the storage outright, the other climbs out of the package to the same
    // file.
    for (const std::string& address :
         {host::FileStorage::getFilePath("stored.qfm"), "../data/" + build.id + "/storage/stored.qfm"}) {
        container().loadGame(address);
        awaitGame();
        EXPECT_THAT(take(errors), SizeIs(1)) << address;
        EXPECT_FALSE(container().apiProxy);
        container().shutdownGame();
    }
}

TEST_F(Loading, TheHandshakeComesBeforeThePlatformAndTheGameGetsItsSettings)
{
    start({{"ctx", "samsung"}, {"var", "showQuitButtons,no;showMoreGamesButtons,false;showLeaderboardButtons,true"}});

    // Only dispatches and container messages are kept, in the order in which they were written, so
    // the list proves that the platform is set after the game has reported ready.
    Lines steps = consoleLines;
    std::erase_if(steps, [](const std::string& line) {
        return !line.starts_with("**dispatch") && !line.starts_with("on container message");
    });
    EXPECT_THAT(steps, ElementsAre("**dispatch internal:qfLog", "**dispatch internal:qfGameReady",
                                   "on container message:qfSetPlatform/1"));

    const protocol::GameApiClass& api = container().apiProxy->apiClass;
    EXPECT_EQ(api.platform, "samsung");
    EXPECT_EQ(api.playerName, "Guest");
    // The value no does not count as false: the first switch stays on, while false turns the
    // second off and true turns the third on.
    EXPECT_THAT(*api.config, FieldsAre(true, false, true));
    EXPECT_EQ(rt::scheduler().frameRate(), 24);
    EXPECT_EQ(rt::stage().children().front(), container().gameLoader.get());
}

TEST_F(Loading, TheGameIsCentredOnAScreenOfItsOwnSizeAndStretchedOnAnyOther)
{
    using enum rt::ScaleMode;
    // A height up to 20 pixels short still counts as the game's own size, upright screens
    // included: 580 gives (580 - 600) / 2 = -10, or the whole -20 when aligned to the top, and
    // 1004 gives (1004 - 600) / 2 = 202. One pixel less, 579, or one too many, 601, stretches the
    // game. The names are case-sensitive, so EXACT is unknown and ends in ShowAll.
    const struct
    {
        Table description;
        rt::Size window;
        rt::ScaleMode mode;
        double y;
    } cases[] = {
        {{{"stg", "noScale"}}, {1024, 580}, NoScale, -10},
        {{{"stg", "noScale"}, {"aln", "top"}}, {1024, 580}, NoScale, -20},
        {{{"stg", "noScale"}}, {600, 1004}, NoScale, 202},
        {{{"stg", "noScale"}}, {1024, 579}, ExactFit, 0},
        {{{"stg", "noScale"}}, {1024, 601}, ExactFit, 0},
        {{{"stg", "noScaleForced"}}, {1024, 580}, NoScale, 0},
        {{{"stg", "noScaleBottomAlign"}}, {800, 480}, NoBorder, 0},
        {{{"stg", "exact"}}, {800, 480}, ExactFit, 0},
        {{{"stg", "EXACT"}}, {800, 480}, ShowAll, 0},
    };
    for (const auto& [description, window, mode, y] : cases) {
        SCOPED_TRACE(description.at("stg") + " " + std::to_string(window.height));
        launch(description);
        resizeWindow(window);
        advance(1s);
        EXPECT_EQ(rt::stage().scaleMode(), mode);
        EXPECT_EQ(container().gameLoader->y(), y);
        EXPECT_EQ(application().ctx->yOffset, y);
        EXPECT_EQ(application().displayHeight, rt::stage().stageHeight());
    }
}

TEST_F(Loading, TheGpuLayerIsKnownForAsLongAsItsGameIsLoaded)
{
    start();
    host::setGpuLayerTouchable(false);
    EXPECT_FALSE(game().gpuLayerTouchable);

    container().shutdownGame();
    advance(1s);
    EXPECT_FALSE(application().usesGpuLayer);
    // With no game loaded this has nothing to act on and must simply return.
    host::setGpuLayerTouchable(true);
}

TEST_F(Loading, PlayGoesOnAfterAnUncaughtError)
{
    start();
    click("failBtn");
    EXPECT_TRUE(logged("on purpose") && logged("--->stack:"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("on purpose")));
    // An answer to a further call shows that the connection to the game outlived the error.
    EXPECT_EQ(game().call("getDeviceId"), "unknown");
}

} // namespace

} // namespace test
