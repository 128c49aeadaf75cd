/*
 * Follows the application from launch to teardown and checks what is on screen, which commands and
 * statistics have gone out, which device services were set up and what remains at the end. A test
 * first describes the run through the fixture's build settings, extensions and launch table,
 * because these are read while the run starts. It then moves time by hand with advance, so a
 * change can be pinned to a single millisecond.
 */
#include "runtime/device/Application.h"
#include "runtime/modules/Modules.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;
using Startup = HostTest;

// The switch falls exactly at one second: after 999 ms there is still only the loading text and no
// controller, and one more millisecond brings the game and its two opening commands.
TEST_F(Startup, GoesFromLoadingToAConnectedGame)
{
    build.settings["modulePublicKey"] = "a2V5";
    launch({{"qua", "medium"}});
    advance(999ms);
    EXPECT_THAT(shownTexts(), ElementsAre("Loading..."));
    EXPECT_EQ(application().controller(), nullptr);

    advance(1ms);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_TRUE(isShown("quitBtn"));
    EXPECT_THAT(commands, ElementsAre("qfLog", "qfGameReady"));
    EXPECT_TRUE(rt::application().keepAwake());
    EXPECT_EQ(rt::stage().quality(), rt::Quality::Medium);
    EXPECT_EQ(rt::modules().publicKey(), "a2V5");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Startup, ThreeStatisticsReachTheServer)
{
    // The star answers whichever method is called, and its K1 comes back as the data of statistic
    // 36 below.
    addExtension("com.vzl.kivo", R"({"*": {"answer": "K1"}})");
    start({{"ctx", "googleplay"}});
    settle();

    Lines targets;
    for (const LoopbackServer::Request& request : server.requests("api/logStat"))
        targets.push_back(request.target);
    const std::string common = "/api/logStat?game_id=com.example.test&device=x0000000-00000000&context=googleplay";
    EXPECT_THAT(targets, UnorderedElementsAre(common + "&stat=36&data=K1", common + "&stat=1", common + "&stat=8"));
}

TEST_F(Startup, ThePlayerBuildIsTheGameAlone)
{
    useBuild("player");
    launch();
    advance(1s);
    settle();
    EXPECT_TRUE(isShown("quitBtn"));
    EXPECT_THAT(stages(), SizeIs(1));
    EXPECT_THAT(*container().apiProxy->apiClass.config, FieldsAre(true, false, false));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Startup, OnlyTheDesktopContextSizesItsWindowAndOnlySanely)
{
    // Neither 1e12 nor tall is accepted as a measure, so the second case keeps 1024 by 600. The
    // third has a usable width but another context, which keeps that size too.
    const std::pair<Table, rt::Size> cases[] = {{{{"ctx", "desktop"}, {"wid", "800"}, {"hei", "480"}}, {800, 480}},
                                                {{{"ctx", "desktop"}, {"wid", "1e12"}, {"hei", "tall"}}, {1024, 600}},
                                                {{{"ctx", "other"}, {"wid", "800"}}, {1024, 600}}};
    for (const auto& [description, size] : cases) {
        launch(description);
        EXPECT_EQ(rt::stage().windowSize(), size);
    }
}

TEST_F(Startup, DeviceServicesAreSetUpWhereTheyAreOffered)
{
    // The same description is started twice, first without extensions and then with them, so the
    // differences below come from the extensions alone.
    const Table description{{"rat", "5"}, {"loc", "true"}};
    start(description);
    EXPECT_FALSE(application().useRatingPrompt);
    EXPECT_TRUE(logged("Error testing local notification"));

    addExtension("device.ratingPrompt");
    addExtension("device.localNotifications");
    // A failing create ends up in the debug log only; the quit button below shows that the game
    // still starts.
    addExtension("sdk.audioEnhancement", R"({"isSupported": {"answer": true}, "create": {"failure": "no licence"}})");
    start(description);
    EXPECT_TRUE(application().useRatingPrompt);
    EXPECT_THAT(callLines("device.ratingPrompt"), ElementsAre(EndsWith(R"("Not Now","Don't ask again",0,5,0,1])")));
    EXPECT_THAT(callLines("device.localNotifications"),
                ElementsAre("create[]", StartsWith(R"(schedule[100,30,"Come back!")")));
    EXPECT_THAT(debugLog, Contains(EndsWith("no licence")));
    EXPECT_TRUE(isShown("quitBtn"));

    device.raise("device.localNotifications",
                 {"foregroundNotification", "", rt::parseJson(R"({"title":"T","message":"M","extraData":{"a":1}})")});
    EXPECT_EQ(debugLog.back(), R"(foregroundNotification: T/ M /{"a":1})");
}

TEST_F(Startup, TheDebugSettingSaysWhereLinesGo)
{
    const struct
    {
        const char* setting;
        bool deviceLog;
        bool screen;
    } cases[] = {{"false", false, false}, {"logcat", true, false}, {"true", true, true}};
    addExtension("com.holvane.wrappertools");

    for (const auto& [setting, deviceLog, screen] : cases) {
        SCOPED_TRACE(setting);
        // The recorded calls must be emptied for each setting, or the counts would include lines
        // of the pass before.
        deviceCalls.clear();
        start({{"dbg", setting}});
        const Lines calls = callLines("com.holvane.wrappertools");
        // This line reaches the device log under all three settings; only the line Single. depends
        // on the setting.
        EXPECT_THAT(calls, Contains(R"(logDebug["QFGameWrapper","delayedStartup"])"));
        EXPECT_EQ(std::ranges::count(calls, R"(logDebug["QFGameWrapper","Single."])") == 1, deviceLog);
        EXPECT_EQ(std::ranges::count(consoleLines, "[DEBUG] Single.") == 1, screen);
        EXPECT_EQ(isShown("tField"), screen);
    }
}

TEST_F(Startup, ATapOnTheDebugPanelDrops500Characters)
{
    start({{"dbg", "true"}});
    // Clears what the start itself wrote. The bound of 100 taps turns a panel that never empties
    // into a failure instead of an endless loop.
    for (int tap = 0; tap < 100 && isShown("tField"); ++tap)
        click("tField");

    // One é and 498 letters make 499 characters, and the line end makes 500, so one tap empties
    // the panel. Counted in bytes it would be 501, and something would be left.
    host::textDebug("é" + std::string(498, 'a'));
    click("tField");
    EXPECT_FALSE(isShown("tField"));

    host::textDebug(std::string(500, 'a') + "z");
    click("tField");
    EXPECT_EQ(shown<rt::TextField>("tField").text(), "z\n");
}

TEST_F(Startup, TheApplicationLeavesNothingBehind)
{
    launch({{"ctx", "desktop"}, {"spl", "true"}, {"tap", "true"}});
    advance(2s);
    // Two seconds in, the splash is still up, and coming back to the foreground adds the resume
    // overlay, so the end has both to clear away.
    setActive(false);
    setActive(true);
    ASSERT_TRUE(isShown("splash") && isShown("resumeOverlay"));

    endApplication();
    // Gives timers that might have outlived the application the time to fire and show themselves.
    advance(10s);
    EXPECT_THAT(rt::stage().children(), IsEmpty());
    EXPECT_THAT(stages(), SizeIs(1));
    EXPECT_EQ(host::WrapperSlots::getInstance(), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

} // namespace test
