/*
 * Runs the game service providers against scripted extensions and compares the calls that reach
 * the device. A test installs extensions, starts the game with a table of provider keys and
 * settings, and then acts through game calls, reported states, clicks and events raised by an
 * extension. Calls are recorded in deviceCalls, and takeRequests() empties that record, so an
 * expectation covers what happened since the previous one. Adding an extension again replaces the
 * named answers and keeps the others, which is how a test changes a provider's behaviour while the
 * game runs.
 */
#include "ServicesTest.h"
#include "runtime/display/TextField.h"
#include "support/ServiceMocks.h"

namespace test {

namespace {

using namespace testing;

constexpr char LOOTSIE[] = "com.vzl.LootsieExtension";
constexpr char SESSION_M[] = "sdk.sessionM";
constexpr char GOOGLE[] = "sdk.googlePlayGames";
constexpr char AMAZON[] = "sdk.gameCircle";

struct GameServices : ServicesTest
{
    // The "goo" setting pairs the game's names with the provider's ids: a score for HighScores
    // goes to board-1, and achievement1 unlocks medal-1. The other providers receive the game's
    // names as they are.
    static inline const Table ALL_PROVIDERS{{"lts", "id,L00T"},
                                            {"sem", "sem-app"},
                                            {"goo", "HighScores,board-1;achievement1,medal-1"},
                                            {"agc", "LEADERBOARDS and achievements"}};

    void installAll()
    {
        addExtension(LOOTSIE);
        addExtension(SESSION_M, R"({"*": {}, "isSupported": {"answer": true}, "shouldShowBadge": {"answer": true},
                              "getUnclaimedCount": {"answer": 0}})");
        addExtension(GOOGLE, R"({"*": {}, "isSupported": {"answer": true}, "isSignedIn": {"answer": true}})");
        addExtension(AMAZON);
    }

    /// Starts with one provider on a device that has them all.
    void startWith(const std::string& key)
    {
        // The extensions must be there before the start, since that is when the services are
        // created. Clearing the record afterwards keeps the calls of the start out of a test's
        // expectations.
        installAll();
        start({{key, ALL_PROVIDERS.at(key)}});
        deviceCalls.clear();
    }

    void grant(const char* id) { game().call("grantAchievement", {id}); }
    void submit() { game().call("submitScore", {"HighScores", 1250, ""}); }
    std::string count() const { return shown<rt::TextField>("count").text(); }
};

TEST_F(GameServices, EveryRequestReachesEachProviderInOrder)
{
    installAll();
    start(ALL_PROVIDERS);
    // The providers are called in the order lts, sem, goo, agc, which is not the alphabetical
    // order of their keys. The later expectations rely on the same order.
    EXPECT_THAT(takeRequests(), ElementsAre("initFunctionKey L00T", "startSession sem-app", "create", "signIn",
                                            R"(initialize ["Achievements","Leaderboards"])"));
    // The key is passed to the extension but must not appear in the log, the trace or the error
    // stream.
    EXPECT_FALSE(disclosed("L00T"));

    // The space is dropped from the name before it is passed on, so "achievement 1" still finds
    // medal-1 in the Google setting.
    grant("achievement 1");
    EXPECT_THAT(takeRequests(), ElementsAre("showAchievementFunctionKey achievement1 ", "logAction achievement1",
                                            "unlockAchievement medal-1", "updateAchievement achievement1 100"));
    // A reported state is handed on as an achievement too. Google's setting has no entry for
    // level_end, so its id arrives as null, and Lootsie gets an additional levelComplete after the
    // other providers had their turn.
    report("level_end");
    EXPECT_THAT(takeRequests(),
                ElementsAre("showAchievementFunctionKey level_end ", "logAction level_end", "unlockAchievement null",
                            "updateAchievement level_end 100", "showAchievementFunctionKey levelComplete "));
    submit();
    game().call("displayScoreboard", {"HighScores"});
    game().call("showAchievements");
    // Scores and leaderboards go to Google and Amazon alone, while showAchievements also opens
    // Lootsie's web view.
    EXPECT_THAT(takeRequests(),
                ElementsAre("submitScore board-1 1250", "submitScore HighScores 1250", "showLeaderboard board-1",
                            "showLeaderboards", "showWebViewFunctionKey", "showAchievements", "showAchievements"));
    EXPECT_TRUE(host::gameServices()->disableAds());
}

TEST_F(GameServices, ProvidersThatCannotStartAreLeftOutAndTheRestGoOn)
{
    // No extension is installed yet, so this start has settings for four providers and a device
    // that supports none. Game calls must still return normally.
    start(ALL_PROVIDERS);
    report("main_menu");
    submit();
    EXPECT_EQ(game().call("getGameServicesName"), "Game Service Manager");
    EXPECT_FALSE(host::gameServices()->disableAds());
    EXPECT_FALSE(isShown("count"));
    EXPECT_TRUE(logged("Submit Score, but GooglePlay service is not supported"));

    installAll();
    // The extensions are present now, but the first three fail in the function that starts them.
    // Amazon is last in the order, so its update below shows that a failure does not end the
    // round.
    addExtension(LOOTSIE, R"({"initFunctionKey": {"failure": "no"}})");
    addExtension(SESSION_M, R"({"startSession": {"failure": "no"}})");
    addExtension(GOOGLE, R"({"create": {"failure": "no"}})");
    start(ALL_PROVIDERS);
    EXPECT_THAT(debugLog, IsSupersetOf({"Error creating LootsieService", "Error creating SessionMService",
                                        "Error creating GooglePlayGameService"}));
    deviceCalls.clear();
    grant("achievement1");
    EXPECT_THAT(takeRequests(), ElementsAre("updateAchievement achievement1 100"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GameServices, AnSdkThatFailsWhereNoCallOfTheGameWaitsIsOnlyLogged)
{
    installAll();
    start({{"lts", "timer,1000"}, {"sem", "sem-app"}, {"agc", "leaderboards"}, {"loc", "true"}});
    // The buttons have to be created while the extensions still work. They are made to fail
    // afterwards, so that the clicks below run into the failures.
    report("main_menu");
    advance(0ms);
    const std::string failing = R"({"*": {"failure": "no"}})";
    for (const char* sdk : {LOOTSIE, SESSION_M, AMAZON})
        addExtension(sdk, failing);
    // installAll() gave getUnclaimedCount an answer of its own, so it gets a failure of its own
    // beside the general one.
    addExtension(SESSION_M, R"({"getUnclaimedCount": {"failure": "no"}})");

    // One second is the period set by "timer,1000", so the timed award falls due here, with no
    // game call on the stack to receive its failure.
    advance(1s);
    for (const char* button : {"storeButton", "lootsieOverlay"}) {
        click(button);
        shown(button).removeFromParent();
    }
    game().send("qfShowLeaderBoard", {"HighScores"});
    controller().showMoreGames();
    EXPECT_FALSE(pressKey(rt::Key::Back));
    EXPECT_THAT(debugLog, IsSupersetOf({"Lootsie: the timed award has failed", "SessionM: the portal cannot be opened",
                                        "Lootsie: the web view cannot be opened", "The leaderboard cannot be shown",
                                        "A service has failed at the state main_menu"}));
    // The failures end in the debug log and must not reach the error stream.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(GameServices, LootsieAwardsTimeSpentAtTheSettingsPeriod)
{
    installAll();
    // An empty, zero or unreadable period falls back to 120 s. The leading digits are enough
    // otherwise: "2500ms" is read as 2500.
    const std::pair<const char*, rt::Milliseconds> periods[] = {
        {"", 120s}, {"timer,0", 120s}, {"timer,soon", 120s}, {"timer,2500ms", 2500ms}};
    for (const auto& [setting, period] : periods) {
        start({{"lts", setting}});
        deviceCalls.clear();
        // Stopping 1 ms short of two periods leaves room for exactly one award. With 2500 ms, the
        // first comes at 2500, none follows up to 4999, and the second comes at 5000.
        advance(2 * period - 1ms);
        EXPECT_THAT(takeRequests(), ElementsAre("showAchievementFunctionKey timer ")) << setting;
        advance(1ms);
        EXPECT_THAT(takeRequests(), SizeIs(1)) << setting;
    }
}

TEST_F(GameServices, LootsiesButtonBelongsToTheMainMenuAndCountsOneUntilTapped)
{
    startWith("lts");
    report("main_menu");
    click("lootsieOverlay");
    EXPECT_EQ(count(), "0");
    EXPECT_THAT(takeRequests(), ElementsAre("showWebViewFunctionKey"));
    // The tap set the count to 0, and coming to the main menu again sets it back to 1.
    report("main_menu");
    EXPECT_EQ(count(), "1");
    report("level_select");
    EXPECT_FALSE(isShown("lootsieOverlay"));
}

TEST_F(GameServices, TheNewslettersButtonMakesRoomForAStoreButton)
{
    installAll();
    // The first element names its type, which lets the second be written as plain braces. An empty
    // setting is enough for either provider to show its button.
    for (const auto& [key, button] : {std::pair{"lts", "lootsieOverlay"}, {"sem", "storeButton"}}) {
        start({{key, ""}, {"eml", ""}});
        report("main_menu");
        EXPECT_EQ(shown("emailOverlay").bounds().y, shown(button).bounds().bottom()) << key;
    }
}

TEST_F(GameServices, SessionMStopsPresentingAndVetoingAfterThreeUnclaimedRewards)
{
    startWith("sem");
    // The count is above three, but what stops the presenting below is the number of dismissals,
    // not this number.
    addExtension(SESSION_M,
                 R"({"getUnclaimedAchievement": {"answer": {"action": "a"}}, "getUnclaimedCount": {"answer": 4}})");
    const auto dismiss = [this](int times) {
        for (int i = 0; i < times; ++i)
            raise(SESSION_M, "userAction", R"({"type": "ACHIEVEMENT_DISMISSED"})");
    };
    // Grants an achievement and tells whether its reward was presented, checking on the way that
    // adverts are vetoed in just that case. back() relies on the grant leaving at least one
    // request even when nothing is presented.
    const auto presents = [this] {
        deviceCalls.clear();
        grant("achievement2");
        const bool presented = takeRequests().back() == "presentActivity ACHIEVEMENT";
        EXPECT_EQ(host::gameServices()->disableAds(), presented);
        return presented;
    };

    dismiss(2);
    EXPECT_TRUE(presents());
    // This is the third dismissal in a row, the first two having left presenting on. The
    // engagement below ends the run, after which rewards are presented again.
    dismiss(1);
    EXPECT_FALSE(presents());
    raise(SESSION_M, "userAction", R"({"type": "ACHIEVEMENT_ENGAGED"})");
    EXPECT_TRUE(presents());

    dismiss(3);
    grant("levelCompleted");
    report("main_menu");
    EXPECT_EQ(count(), "4");
    // The tap opens the portal and clears the count on the button. By then rewards are presented
    // again, although three were dismissed at the start of this block.
    click("storeButton");
    EXPECT_EQ(count(), "0");
    EXPECT_THAT(takeRequests(), ElementsAre("presentActivity ACHIEVEMENT", "presentActivity PORTAL"));
    EXPECT_TRUE(presents());

    raise(SESSION_M, "userUpdated", R"({"pointBalance": 80, "unclaimedCount": 2})");
    EXPECT_EQ(debugLog.back(), "SessionM: User updated: 80 mPOINTS, 2 unclaimed achievement(s)");
}

TEST_F(GameServices, SessionMForcesAnAdvertAtAMainMenuWithoutAReward)
{
    startWith("sem");
    auto& interstitials = application().own<NiceMock<MockInterstitials>>();
    application().interstitialAdManager = &interstitials;
    // Setting an expectation makes the mock strict about showAd even though it is a NiceMock: a
    // call with other arguments, such as for "playing", or a second matching call fails the test.
    EXPECT_CALL(interstitials, showAd("main_menu", true));
    report("playing");
    report("main_menu");
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(GameServices, GoogleDropsScoresOnlyWhileThePlayerIsSignedOut)
{
    startWith("goo");
    addExtension(GOOGLE, R"({"isSignedIn": {"answer": false}})");
    raise(GOOGLE, "signInFailed");
    report("main_menu");
    grant("achievement1");
    submit();
    game().call("displayScoreboard", {"HighScores"});
    // The score, the achievement and the leaderboard leave no trace but two attempts to sign in.
    EXPECT_THAT(takeRequests(), ElementsAre("signIn", "signIn"));

    addExtension(GOOGLE, R"({"isSignedIn": {"answer": true}})");
    raise(GOOGLE, "signInSucceeded");
    submit();
    grant("achievement1");
    // One score and one achievement arrive, those sent after the sign-in. What was submitted
    // before it is dropped and not kept for later.
    EXPECT_THAT(takeRequests(), ElementsAre("submitScore board-1 1250", "unlockAchievement medal-1"));

    takeNotices();
    raise(GOOGLE, "submitScoreSucceeded");
    raise(GOOGLE, "submitScoreFailed");
    // The outcome of a submission is passed on to the game as a notice.
    EXPECT_THAT(takeNotices(), ElementsAre("qfScoreSubmitSuccess", "qfScoreSubmitFailed"));
}

} // namespace

} // namespace test
