/*
 * Pins down the order in which the host starts its parts and hands a game state round. The debug
 * log and the device calls all run into consoleLines, so one list shows their true order across
 * both. expectSteps takes that list and looks for the steps in it, and lines between them do not
 * matter. A new part of the host can therefore add output freely, as long as the steps named here
 * keep their places.
 */
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;

/// The two long sequences to which every part of the host adds a step, with everything switched on.
struct Order : HostTest
{
    // The build has to be chosen first, as the further entries go into its description. insert
    // leaves a key alone that the build already has.
    Order()
    {
        useBuild("showcase");
        build.description.insert({{"dbg", "true"}, {"spl", "false"}, {"loc", "true"}, {"hua", ""}, {"trv", ""}});
        device.describe(rt::Folder(MIREBLOOM_BUILDS).read("phone.json", rt::budget::DOWNLOAD_BYTES));
        // So that the console has it all in one record: the debug log, the trace and the calls to the device.
        device.observe([this](const rt::SimulatedDevice::Call& call) {
            // Gives lines such as "sdk.flurry.startSession" followed by the arguments as JSON, the
            // form in which the steps below name a call.
            consoleLines.push_back(call.extension + "." + call.function + rt::toJson(call.arguments));
        });
    }

    /// Each step must show in a line after that of the step before. The record then begins afresh.
    void expectSteps(const Lines& steps)
    {
        const Lines lines = take(consoleLines);
        auto previous = lines.begin();
        for (const std::string& step : steps) {
            // Searches from the very beginning and not from the previous step, so a step in the
            // wrong place is reported as such and not as missing. The first match counts: a text
            // that also turns up earlier in the record would fail, so steps need wording that is
            // distinctive enough.
            const auto first = std::ranges::find_if(lines, Matches(HasSubstr(step)));
            // Ends this helper at the first missing step, as there is no position left to compare
            // the next one with.
            ASSERT_NE(first, lines.end()) << "missing: " << step;
            EXPECT_GE(first, previous) << step << " comes before " << *previous;
            previous = first;
        }
    }
};

TEST_F(Order, OfTheStartUp)
{
    launch();
    expectSteps({"Orientation:landscape",
                 "sdk.googleAnalytics.sendScreenView",
                 "sdk.flurry.startSession",
                 "immediateStartup()",
                 "Starting DSO with context:googleplay",
                 "kivo:simulated-phone",
                 "| DUMPING DSO REQUEST",
                 "Google Context",
                 "sdk.postitial.",
                 "sdk.admob.",
                 "sdk.mediabrix.",
                 "sdk.adcolony.",
                 "sdk.appsponsor.",
                 "sdk.appnext.",
                 "sdk.loopme.",
                 "sdk.xplode.",
                 "sdk.adbuddiz.",
                 "sdk.fuse.",
                 "sdk.gamehouse.",
                 "sdk.vungle.",
                 "sdk.applovin.",
                 "sdk.chartboost.",
                 "sdk.heyzap.",
                 "sdk.mobilecore."});

    // The second half of the start waits for a full second. The 999ms check also empties the
    // record, so the steps after it come from the delayed half alone.
    advance(999ms);
    EXPECT_THAT(take(consoleLines), Not(Contains(HasSubstr("delayedStartup"))));
    advance(1ms);
    expectSteps({"delayedStartup",
                 "device.ratingPrompt.create",
                 "Found var values",
                 "device.orientation.getOrientation",
                 "device.localNotifications.create",
                 "device.localNotifications.schedule",
                 "com.vzl.extensions.referral.init",
                 "Tap to resume: false",
                 "stat=36",
                 "Setting up game overlays",
                 "Creating QuickLaunchManager",
                 "sdk.lockscreen.init",
                 "Single.",
                 "Game Wrapper Created.",
                 "sdk.audioEnhancement.create",
                 "com.vzl.LootsieExtension.initFunctionKey",
                 "sdk.sessionM.startSession",
                 "sdk.googlePlayGames.signIn",
                 "sdk.gameCircle.initialize",
                 "sdk.gameThrive.init",
                 "stat=1",
                 "checkPollService",
                 "Fully Initialized.",
                 "Loading game:game.qfm",
                 "Game Loaded successfully.",
                 "**dispatch internal:qfGameReady",
                 "on container message:qfSetPlatform",
                 "API created successfully.",
                 "stat=8",
                 "show advertisement:gameStart",
                 "Width at game loaded:1024"});
}

TEST_F(Order, OfAGameStateOnItsWayThroughTheHost)
{
    // Builds the full route of one state. ownSteps go between "Game state is:" and the
    // RetentionManager line, and interstitialSteps between that line and the overlay check. For
    // "playing" the mobilecore call therefore has to come after the RetentionManager has heard of
    // the state and before the overlay is looked up.
    const auto expectRelay = [this](const std::string& state, const Lines& ownSteps, const Lines& interstitialSteps) {
        // Drops the lines of the start or of the state before, which could otherwise match first.
        consoleLines.clear();
        game().call("reportGameState", {state});

        Lines steps{"Game state is:" + state};
        steps.insert(steps.end(), ownSteps.begin(), ownSteps.end());
        steps.push_back("RetentionManager: received game state: " + state);
        steps.insert(steps.end(), interstitialSteps.begin(), interstitialSteps.end());
        steps.insert(steps.end(), {"Check overlay with location of:" + state, "Checking Quicklaunch Manager",
                                   "QuickLaunch: received game state: " + state, "Passing the game state to",
                                   "Lootsie: received game state: " + state, "SessionM: received game state: " + state,
                                   "End of receive game state."});
        expectSteps(steps);
    };

    // This entry is there for the achievement and reportGameState steps, which the expectations
    // below place ahead of the RetentionManager.
    start({{"vzl", ""}});
    expectRelay("main_menu", {"show advertisement:main_menu_auto_ad", "reportGameState - main_menu"}, {});
    expectRelay("level_end", {"achievement granted:level_end", "reportGameState - level_end"}, {});

    // Starts afresh without the vzl entry. For "playing" no step is demanded before the
    // RetentionManager, though further lines there would not fail the test.
    start();
    expectRelay("playing", {}, {"sdk.mobilecore.isStickeeShowing"});
}

} // namespace

} // namespace test
