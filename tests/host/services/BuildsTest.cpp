/*
 * Plays one level in the player build and in the showcase build and compares what each tells the
 * outside world. The first must run without a web address in its logs, the second must get an
 * answer to its service calls from a described phone.
 */
#include "ServicesTest.h"
#include "runtime/base/Budgets.h"
#include "runtime/storage/Folder.h"

namespace test {

namespace {

using namespace testing;

struct Builds : ServicesTest
{
    void playALevel()
    {
        start();
        for (const char* state : {"main_menu", "level_select", "playing", "level_end"})
            report(state);
        game().call("submitScore", {"HighScores", 900, ""});
        game().call("displayScoreboard", {"HighScores"});
        game().call("showAchievements");
        game().call("coinsInit", {"app", 1});
        // Work left pending by the reports and calls above must finish first, because the tests
        // read the logs right after this method.
        advance(2s);
        settle();
    }
};

TEST_F(Builds, ThePlayersBuildHasNobodyToContact)
{
    useBuild("player");
    playALevel();
    EXPECT_THAT(debugLog, Each(Not(ContainsRegex("https?://"))));
    EXPECT_THAT(consoleLines, Each(Not(ContainsRegex("https?://"))));
    // Having no store service is a normal state here: it is logged, but is not an error.
    EXPECT_TRUE(logged("DSO is offline."));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Builds, EveryServiceOfTheShowcaseIsAnsweredByThePhone)
{
    useBuild("showcase");
    // The phone must be described before playALevel launches the game.
    device.describe(rt::Folder(MIREBLOOM_BUILDS).read("phone.json", rt::budget::DOWNLOAD_BYTES));
    playALevel();
    game().call("shareText", {"Title", "Hello"});

    EXPECT_THAT(debugLog, Each(Not(StartsWith("Error creating"))));
    EXPECT_THAT(commands, Contains("qfLog").Times(1)) << "a direct call has failed";
    EXPECT_THAT(takeNotices(), Contains("qfScoreSubmitSuccess"));
    EXPECT_THAT(takeRequests(), IsSupersetOf({"init 5b1e9d2c-7a44-4f0e-9c3b-a2d8e6f1c9b7 530617294085 true",
                                              "checkPollService notifyMatchThree googleplay",
                                              "showAchievementFunctionKey levelComplete ",
                                              "presentActivity ACHIEVEMENT", "updateAchievement level_end 100"}));
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

} // namespace test
