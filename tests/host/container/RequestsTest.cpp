/*
 * Drives the container from the game's side, through method calls and sent commands, and checks
 * what arrives at the advert, reward and game services and what comes back. The services are
 * strict mocks joined in one sequence, so an unexpected call, or an expected one out of turn,
 * fails the test. An expectation therefore has to be written before the request that causes it.
 * Other tests here replace the services with device extensions or a local server and look at the
 * recorded calls.
 */
#include "support/HostTest.h"
#include "support/ServiceMocks.h"

namespace test {

namespace {

using namespace testing;

/// What the game asks of the container, and what the container asks of the services for it.
struct Requests : HostTest
{
    // The advert and reward managers have to be in place before the second passes, because the
    // game connects during it and can already bring up an advert. The notices of the start are
    // dropped, so that a test sees only its own.
    void startWithMocks(const Table& description = {})
    {
        launch(description);
        application().interstitialAdManager = &interstitials;
        application().rewardAdManager = &rewards;
        advance(1s);
        container().gameServicesAPI = &services;
        takeNotices();
    }

    StrictMock<MockInterstitials> interstitials;
    StrictMock<MockRewards> rewards;
    StrictMock<MockGameServices> services;
    // As a member it lives as long as the test, which puts the expectations of the mocks into a
    // single order across all three.
    InSequence inOrder;
};

TEST_F(Requests, GameStatesReachTheServicesInOrder)
{
    // Stands before the start because this advert is requested while the game is starting.
    EXPECT_CALL(interstitials, showAd("gameStart", false));
    startWithMocks({{"gsa", "true"}, {"var", "showAdOnMainMenu,true"}});
    // Expects the advert manager to hear of the state first and the services second, and only then
    // reports it. An expectation written just before a call of this lambda must thus be met before
    // either of them hears.
    const auto report = [this](const std::string& state) {
        EXPECT_CALL(interstitials, receiveGameState(state));
        EXPECT_CALL(services, receiveGameState(state));
        game().call("reportGameState", {state});
    };

    EXPECT_CALL(interstitials, showAd("main_menu_auto_ad", false));
    report("main_menu");
    EXPECT_CALL(services, grantAchievement("level_end"));
    report("level_end");
    EXPECT_CALL(interstitials, gameEnd());
    report("game_end");
    // An unknown state is still passed on to both, but sets off nothing else.
    report("no state at all");
}

TEST_F(Requests, GameServicesGetTheirCallsAndAnswer)
{
    startWithMocks();
    EXPECT_CALL(services, grantAchievement("firstwin"));
    EXPECT_CALL(services, hasAchievement("first win")).WillOnce(Return(true));
    EXPECT_CALL(services, submitScore("HighScores", 12.5, "x"));
    EXPECT_CALL(services, displayScoreboard("HighScores"));

    // White space is taken out of the id of a granted achievement, inside as well as around it,
    // whereas the query below passes its id on unchanged.
    game().call("grantAchievement", {" first\twin\n"});
    EXPECT_TRUE(game().call("hasAchievement", {"first win"}).isTrue());
    game().call("submitScore", {"HighScores", 12.5, "x"});
    game().call("displayScoreboard", {"HighScores"});

    // Without services the name is none, an achievement counts as not held, and the leaderboard
    // command must do nothing.
    container().gameServicesAPI = nullptr;
    EXPECT_EQ(game().call("getGameServicesName"), "none");
    EXPECT_EQ(game().call("hasAchievement", {"a"}), false);
    game().send("qfShowLeaderBoard", {"HighScores"});
}

TEST_F(Requests, TheDesktopDescribesFourCallsInPlaceOfMakingThem)
{
    startWithMocks({{"ctx", "desktop"}});
    // The strict mocks expect none of these four calls, so reaching a service would fail the test.
    // The description is left in the variable testingMessage, where the loop reads it. The id a 1
    // loses its space here too.
    const struct
    {
        const char* method;
        rt::Value::List arguments;
        const char* beginning;
    } cases[] = {
        {"showAdvertisement", {"here", "dropped"}, "Full screen ad called with location:\nhere\n\nThe actual ad"},
        {"displayScoreboard", {"Best"}, "Display Leaderboard with id:\nBest\n\n"},
        {"submitScore", {"Best", 1200, ""}, "Submitting score of:1200\n with leaderboard id:Best\n\n If you"},
        {"grantAchievement", {"a 1"}, "Achievement granted with id:\na1\n\n"},
    };
    for (const auto& [method, arguments, beginning] : cases) {
        game().call(method, arguments);
        EXPECT_THAT(game().call("getConfigVariable", {"testingMessage"}).toString(), StartsWith(beginning));
    }

    // Only the method is replaced by a description; the command of the same purpose still reaches
    // the services on the desktop.
    EXPECT_CALL(services, displayScoreboard("Best"));
    game().send("qfShowLeaderBoard", {"Best"});
}

TEST_F(Requests, PauseAndResumeAreAnsweredBeforeTheRewardManagerHears)
{
    startWithMocks();
    // The check runs inside the mocked call, at the moment the manager is told, so the game must
    // have had its notice by then. Taking the notices also empties the list for the resume that
    // follows.
    EXPECT_CALL(rewards, pause()).WillOnce([this] { EXPECT_THAT(takeNotices(), ElementsAre("qfwGamePausing")); });
    EXPECT_CALL(rewards, resume()).WillOnce([this] { EXPECT_THAT(takeNotices(), ElementsAre("qfwGameResumed")); });
    game().send("qfRequestPauseGame");
    game().send("qfRequestResumeGame");
}

TEST_F(Requests, RewardCallsGetTheirDefaultsAndTheGamesCallbacks)
{
    startWithMocks();
    // The game gives only the first argument: the three others become the text replace, while the
    // filtered variant gets no value for its second.
    EXPECT_CALL(rewards, isRewardedVideoAvailable("lives", "replace", "replace", "replace")).WillOnce(Return(true));
    EXPECT_CALL(rewards, isRewardedVideoAvailableFiltered("lives", Eq(std::nullopt))).WillOnce(Return(false));
    EXPECT_CALL(rewards, supplyRewardUI(_)).WillOnce([](const auto& show) { show("lives", "Five lives"); });

    EXPECT_EQ(game().call("isRewardedVideoAvailable", {"lives"}), true);
    EXPECT_EQ(game().call("isRewardedVideoAvailableFiltered", {"lives"}), false);
    std::string given;
    // The function crosses from the game to the manager, which calls it with two texts; the game
    // receives them as one argument list.
    game().call("supplyRewardUI", {rt::Value::Function([&given](const rt::Value::List& arguments) {
                    given = rt::toJson(arguments);
                    return rt::Value();
                })});
    EXPECT_EQ(given, R"(["lives","Five lives"])");
}

TEST_F(Requests, AHouseAdvertBringsAFullScreenOneAtMostEvery45Seconds)
{
    startWithMocks({{"gas", "true"}});
    EXPECT_CALL(interstitials, showAd("synced with internall 300x250", false));
    game().send("qfShowAd", {0, 0});
    // Exactly 45 seconds is still too soon, and one millisecond more is enough. The refused
    // request does not start the interval anew, or the third would be refused as well.
    advance(45s);
    game().send("qfShowAd", {0, 0});
    EXPECT_TRUE(logged("Ad already shown within the last 45 seconds."));

    advance(1ms);
    EXPECT_CALL(interstitials, showAd("synced with internall 300x250", false));
    game().send("qfShowAd", {0, 0});
}

TEST_F(Requests, EveryCommandIsPassedOnEvenWithoutItsArguments)
{
    addExtension("device.ratingPrompt");
    startWithMocks({{"rat", "3"}});
    // Sent without arguments, these must neither fail nor reach a strict mock, and still be passed
    // on in the order sent.
    const Lines harmless{"qfSetFrameRate", "qfUnlockAchievement", "qfReceiveStat",
                         "qfLog",          "customCommand",       "unheardOf"};
    commands.clear();
    for (const std::string& command : harmless)
        game().send(command);
    EXPECT_EQ(commands, harmless);

    // The first argument of customCommand selects what it does: one value requests an advert, the
    // other counts up the rating prompt.
    EXPECT_CALL(interstitials, showAd("gameEndScreen", false));
    game().send("customCommand", {"show3rdpartyad"});
    game().send("customCommand", {"incrementRatingPrompt"});
    EXPECT_EQ(callLines("device.ratingPrompt").back(), "incrementEventCount[]");
}

TEST_F(Requests, AFailedCallIsReportedAndAMissingMethodIsNot)
{
    startWithMocks();
    EXPECT_CALL(services, hasAchievement(_)).WillOnce(Throw(std::runtime_error("signed out")));
    // Removes the lines of the start, since the whole log is compared below.
    debugLog.clear();

    // A method that does not exist gives null and leaves no line in the log.
    EXPECT_TRUE(game().call("insightsInit", {"a", "b"}).isNull());
    EXPECT_TRUE(game().call("hasAchievement", {"a"}).isNull());
    // Wrong calls must be stopped before the services: submitScore has no expectation, so passing
    // it on would fail. The error id tells the cases apart: 0 for an exception from the service, 1
    // for a wrong number of arguments and 2 for a wrong kind.
    game().call("submitScore", {"Best"});
    game().call("showAdvertisement", {"a", "b", "c"});
    game().call("submitScore", {"Best", "many", ""});

    const std::string report = "Log From API:failed api call of:";
    EXPECT_THAT(debugLog, ElementsAre(report + "hasAchievement message:signed out error id:0",
                                      report + "submitScore message:expected 3 arguments, got 1 error id:1",
                                      report + "showAdvertisement message:expected 0 to 2 arguments, got 3 error id:1",
                                      report + "submitScore message:argument 2 is of the wrong kind error id:2"));
}

TEST_F(Requests, InstalledPackagesAreReadOnceForEachTimeInTheForeground)
{
    const auto installed = [this](const char* id) { return game().call("isPackageInstalled", {id}).isTrue(); };
    const auto goAway = [this] {
        setActive(false);
        setActive(true);
    };
    // An id reported in the first spelling is looked up under the second, which is why
    // com.a.puzzle is found below.
    build.settings["misspelledPackageId"] = "com.a.puzzzle";
    build.settings["correctedPackageId"] = "com.a.puzzle";
    start();
    game().call("addFakePackageId", {"fake"});
    // Without the extension the host's own list is used, which holds empty from the beginning and
    // takes in the added fake.
    EXPECT_TRUE(installed("empty") && installed("fake"));

    addExtension("com.holvane.wrappertools", R"({"getInstalledPackages":
        [{"answer": "air.com.a.one\tOne\ncom.a.puzzzle\tPuzzle"}, {"answer": ""}]})");
    // The list was already read in this stretch in the foreground, so the new extension is not
    // asked yet.
    EXPECT_FALSE(installed("com.a.one"));
    goAway();
    // The list has now been read again. The air. in front of an id is dropped, so air.com.a.one is
    // found as com.a.one, and the device's list has replaced the host's with its fake entry.
    EXPECT_TRUE(installed("com.a.one") && installed("com.a.puzzle"));
    EXPECT_FALSE(installed("fake"));

    goAway();
    EXPECT_TRUE(installed("fake")) << "an empty list gives way to the host's own, but only for one call";
    EXPECT_FALSE(installed("fake"));
}

TEST_F(Requests, AGameSendsItsOwnStatisticsAndNotifications)
{
    addExtension("device.localNotifications");
    server.reply("api/logStat", R"({"ok":true})");
    start();
    rt::Value heard;
    const rt::Value::Function onSuccess = [&heard](const rt::Value::List& given) { return heard = given.at(0); };

    game().call("gamedataLogStat", {77.9, "text", onSuccess});
    game().call("scheduleLocalNotification", {60, "Title", "Message"});

    // The number of the statistic is cut to a whole one, not rounded: 77.9 becomes 77. The
    // callback gets the server's reply as parsed JSON.
    EXPECT_THAT(statistics(), Contains("77:text"));
    EXPECT_TRUE(heard["ok"].isTrue());
    EXPECT_THAT(callLines("device.localNotifications").back(), StartsWith(R"(schedule[100,60,"Title","Message")"));
}

} // namespace

} // namespace test
