/*
 * Starts the host against described analytics extensions and compares the native calls they
 * receive with expected lines. The launch settings give the services their keys; the first test
 * then sends events from the game, while the second calls the manager directly after both services
 * have refused to start.
 */
#include "host/services/TrackingManager.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;
using Tracking = HostTest;

TEST_F(Tracking, EventsReachBothServicesAndTheKeyStaysOutOfTheLog)
{
    addExtension("sdk.flurry");
    addExtension("sdk.googleAnalytics", R"({"isSupported": {"answer": true}, "*": {}})");
    start({{"flr", "SECRET"}, {"ana", "UA-1"}});

    game().call("logEvent", {"won", rt::Value::Object{{"level", "3"}}});
    game().call("logEvent", {"lost", nullptr});
    click("quitBtn");

    // The null that comes with "lost" is left out of the call, and one click on quitBtn gives both
    // the GameQuit event and the end of the session.
    EXPECT_THAT(callLines("sdk.flurry"), ElementsAre(R"(startSession["SECRET"])", R"(logEvent["won",{"level":"3"}])",
                                                     R"(logEvent["lost"])", R"(logEvent["GameQuit"])", "endSession[]"));
    EXPECT_THAT(callLines("sdk.googleAnalytics"),
                ElementsAre("isSupported[]", R"(sendScreenView["UA-1","GameLaunch"])",
                            R"(sendScreenView["UA-1","won"])", R"(sendScreenView["UA-1","lost"])",
                            R"(sendScreenView["UA-1","GameQuit"])"));
    EXPECT_TRUE(logged("Flurry API Key:"));
    EXPECT_FALSE(logged("SECRET"));
}

TEST_F(Tracking, AServiceThatDoesNotStartIsNeverUsed)
{
    addExtension("sdk.flurry", R"({"startSession": {"failure": "bad key"}, "*": {}})");
    addExtension("sdk.googleAnalytics", R"({"isSupported": {"answer": false}, "*": {}})");
    launch({{"flr", "key"}, {"ana", "UA-1"}});

    host::TrackingManager::trackCustomEvent("won");
    host::TrackingManager::endSession();

    // The one line is the refused start itself; a second would mean that the event or the end of
    // the session got through.
    EXPECT_THAT(callLines("sdk.flurry"), SizeIs(1));
    EXPECT_THAT(callLines("sdk.googleAnalytics"), SizeIs(1));
    EXPECT_THAT(debugLog,
                IsSupersetOf({"Problem setting up flurry.", "No supported.  Most likely extension is not enabled.",
                              "TrackingManager: won"}));
}

} // namespace

} // namespace test
