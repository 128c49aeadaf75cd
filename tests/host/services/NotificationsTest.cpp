/*
 * Covers two ways in which notifications reach the player: channels that a polling extension
 * watches, and a push extension whose messages can carry a link. Polling is checked by the calls
 * made at the start. For push, the tests raise the extension's events and look at openedLinks,
 * where a link may appear only after the player has answered the notification.
 */
#include "ServicesTest.h"

namespace test {

namespace {

using namespace testing;

constexpr char POLLER[] = "com.quillfengames.qfnotifyservice";
constexpr char PUSH[] = "sdk.gameThrive";

struct Notifications : ServicesTest
{
    void installPush()
    {
        build.settings["pushAppId"] = "app-1";
        build.settings["pushSenderId"] = "42";
        // The init answer brings its own event, so the token is registered as part of the start.
        addExtension(PUSH, R"({"isSupported": {"answer": true}, "areNotificationsAvailable": {"answer": true},
                         "init": {"events": [{"code": "tokenRegistered", "data": {"token": "T0KEN"}}]}})");
    }
};

TEST_F(Notifications, EveryWellNamedChannelIsPolledUnlessTheConnectorDoesIt)
{
    start({{"not", "news"}});
    EXPECT_TRUE(logged("Error creating poll service:"));

    addExtension(POLLER);
    // The dot makes the second name invalid, while an underscore is accepted. The trailing
    // semicolon yields an empty fourth channel, which is polled as well, hence the two spaces in
    // the last call.
    start({{"not", "news;no.dots;sales_2;"}});
    EXPECT_THAT(takeRequests(), ElementsAre("initExtension", "checkPollService news amazon",
                                            "checkPollService sales_2 amazon", "checkPollService  amazon"));
    EXPECT_TRUE(logged("Error creating poll service:Channel must be alphanumeric"));

    start({{"not", "news"}, {"vzl", ""}, {"ctx", "googleplay"}});
    // takeRequests() emptied the record above, so this speaks for the last start alone, where the
    // connector takes over the channel.
    EXPECT_THAT(callsTo(POLLER), IsEmpty());
    EXPECT_TRUE(logged("Using Pallix to notify channel:news"));
}

TEST_F(Notifications, APushLinkOpensOnceThePlayerAnswersTheNotification)
{
    installPush();
    start();
    EXPECT_THAT(takeRequests(), Contains("init app-1 42 true"));
    EXPECT_TRUE(logged("token was registered: "));
    EXPECT_FALSE(disclosed("T0KEN"));

    // This message arrives while the game is in front, so its link must not open by itself.
    raise(PUSH, "foregroundNotification", R"({"customData": {"link": "https://news.example/0"}})");
    raise(PUSH, "resumedFromNotification", R"({"customData": {"link": "https://news.example/1"}})");
    raise(PUSH, "alertDismissed", R"({"customData": {"link": "amzn://apps/2"}})");
    // Missing data, a link that is not a text, and a file address are passed over, whereas the
    // https and amzn links above open.
    for (const char* nothingToOpen :
         {"null", R"({"customData": {"link": 3}})", R"({"customData": {"link": "file:///etc/passwd"}})"})
        raise(PUSH, "resumedFromNotification", nothingToOpen);
    EXPECT_THAT(openedLinks, ElementsAre("https://news.example/1", "amzn://apps/2"));
    EXPECT_THAT(statistics(), Contains("6:news.example/1"));
}

TEST_F(Notifications, PushThatIsTurnedOffOrFailsToStartOpensNothing)
{
    for (const char* change :
         {R"({"areNotificationsAvailable": {"answer": false}})", R"({"init": {"failure": "no"}})"}) {
        // Puts the working answers back, so that the second change is tried without the first
        // still in force.
        installPush();
        addExtension(PUSH, change);
        start();
        EXPECT_TRUE(logged("Fully Initialized."));
        raise(PUSH, "resumedFromNotification", R"({"customData": {"link": "https://news.example/"}})");
    }
    EXPECT_THAT(openedLinks, IsEmpty());
}

} // namespace

} // namespace test
