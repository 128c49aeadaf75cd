/*
 * Tests the key-value store that a device shares with a service: fetching at launch, sending
 * changes back, defaults, the offline state and what is kept on disk. The server tells a fetch,
 * which is a GET, from a sending, which is a POST, and its request list shows exactly what left
 * the device. Events are noted only after a launch, since the listeners belong to the current
 * store. Several tests launch repeatedly to see which values last.
 */
#include "host/services/DeviceSharedObject.h"

#include "ServicesTest.h"

namespace test {

namespace {

using namespace testing;
using host::DeviceSharedObject;
using rt::parseJson;

constexpr char MESSAGE_KEY[] = "air.com.example.test_message";

struct DeviceStore : ServicesTest
{
    DeviceStore()
    {
        useDeviceId("K-17");
        server.reply("dso/*", R"({"subObjects": {}})");
    }

    void useDeviceId(const std::string& id)
    {
        // toJson quotes and escapes the id, so that one with line breaks still makes a readable
        // description.
        addExtension("com.vzl.kivo",
                     R"({"getPackageName": {"answer": "air.pkg"}, "getKivo": {"answer": )" + rt::toJson(id) + "}}");
    }

    /// The service answers the fetch with `reply`, and has nothing to add when values are sent.
    void answerFetchWith(const std::string& reply)
    {
        // The handler runs on later requests, so it keeps its own copy of the reply.
        server.compute("dso/", [reply](const LoopbackServer::Request& request) {
            return LoopbackServer::Response{request.method == "GET" ? reply : R"({"subObjects": []})"};
        });
    }

    /// Launches, and notes the store's events from then on.
    void watch(const Table& description = {})
    {
        launch(description);
        // Watching can be repeated within a test, and events of an earlier launch must not count
        // for the next.
        events.clear();
        for (const auto type : {DeviceSharedObject::EVENT_SYNCED, DeviceSharedObject::EVENT_OFFLINE})
            store().addEventListener(type, [this](rt::Event& event) { events.push_back(event.type()); }).detach();
    }

    void run(const Table& description)
    {
        start(description);
        settle();
    }

    // Dereferences the instance, so it needs a launch that creates the store. With `dso` set to
    // "skip" use the static read and write.
    static DeviceSharedObject& store() { return *DeviceSharedObject::getInstance(); }
    static rt::Value values() { return store().data().values(); }
    LoopbackServer::Request lastRequest() const { return server.requests("dso/*").back(); }

    Lines events;
};

TEST_F(DeviceStore, FetchesWithTheDevicesHeadersAndSendsBackOnlyItsOwnValues)
{
    answerFetchWith(R"({"subObjects": {"coins": 5, "s": "x", "so": [1]}, "serverSettings": {"mode": "easy"},
                        "packageNames": ["a", "b"]})");
    watch();
    settle();
    EXPECT_THAT(events, ElementsAre("dso_synced"));
    EXPECT_TRUE(store().synced());
    EXPECT_EQ(store().getServerSetting("mode"), "easy");
    EXPECT_THAT(store().getPackageNames(), ElementsAre("a", "b"));
    // Ending in "/dso/" also proves that the fetch has an empty body.
    EXPECT_EQ(lastRequest().method + " " + lastRequest().target + lastRequest().body, "GET /dso/");

    DeviceSharedObject::write("seen", "true");
    settle();
    EXPECT_EQ(lastRequest().method + " " + lastRequest().target, "POST /dso/");
    // The whole set of values is sent, not just the change, but the server settings and package
    // names stay out of it.
    EXPECT_EQ(lastRequest().body, R"({"coins":5,"s":"x","seen":"true","so":[1]})");
    // The reply to the sending had neither settings nor package names. The settings survive that,
    // while the list of names becomes empty.
    EXPECT_EQ(store().getServerSetting("mode"), "easy");
    EXPECT_THAT(store().getPackageNames(), IsEmpty());

    store().transmitEvent("opened", parseJson(R"({"n": 1})"));
    settle();
    EXPECT_EQ(lastRequest().target + " " + lastRequest().body, R"(/dso/event {"data":{"n":1},"event":"opened"})");

    // A second store for the device shares the values and does not ask again.
    EXPECT_EQ(DeviceSharedObject::prefetch("K-17").data().get("coins"), 5);
    settle();
    // The fetch, the sending and the event make three; prefetch must not add a fourth.
    ASSERT_THAT(server.requests("dso/*"), SizeIs(3));
    for (const auto& request : server.requests("dso/*"))
        EXPECT_THAT(request.headers, IsSupersetOf({Pair("dso-kivo", "K-17"), Pair("dso-package", "air.pkg"),
                                                   Pair("dso-ctx", "amazon")}));
}

TEST_F(DeviceStore, AnEarlySyncWaitsForTheStartUpAndThenBringsDefaultsAndTheMessage)
{
    answerFetchWith(R"({"subObjects": {"kept": "", "unset": null, "air.com.example.test_message": "message"}})");
    // Each default is a key and a value. "kept" was fetched and stays as it is, "unset" is null
    // and becomes "2", "fresh" takes "3" and ignores the 4, and "bare" has no value and is not
    // written.
    launch({{"dso", "kept,1;unset,2;fresh,3,4;bare"}, {"ovr", "testingMessage"}, {"var", "testingMessage,Sale!"}});
    settle();
    EXPECT_EQ(DeviceSharedObject::read(MESSAGE_KEY), "message");
    // The values have arrived, but the wrapper acts on them only once the start-up is over, a
    // second later.
    EXPECT_FALSE(logged("DSO is ready."));

    advance(1000ms);
    settle();
    EXPECT_THAT(debugLog, Contains("Message of:message").Times(1));
    EXPECT_THAT(shownTexts(), Contains("Sale!"));
    EXPECT_TRUE(container().dsoReady);
    // The message is marked "complete" once handled, so that it is not taken for a new one.
    EXPECT_EQ(lastRequest().body, R"({"air.com.example.test_message":"complete","fresh":"3","kept":"","unset":"2"})");
    // One fetch and one sending: the defaults and the message's new state travel together.
    EXPECT_THAT(server.requests("dso/"), SizeIs(2));
}

TEST_F(DeviceStore, ValuesAndAClearedMessageLastUntilTheNextStart)
{
    run({{"clr", "true"}});
    EXPECT_TRUE(container().dsoReady);
    EXPECT_THAT(server.requests("dso/"), SizeIs(1)) << "without `dso` nothing is written";

    run({{"dso", "level,1"}, {"clr", "true"}});
    EXPECT_TRUE(logged("No Message Found"));

    // The message prepared by the previous run is found only now. The level stays "1", because a
    // default never replaces a stored value, and the server's replies hold no level.
    run({{"dso", "level,2"}});
    EXPECT_TRUE(logged("Message of:appgratis.xml"));
    EXPECT_EQ(DeviceSharedObject::read("level"), "1");
}

TEST_F(DeviceStore, GoesOfflineAfterTwentySecondsAndStillTakesALateReply)
{
    server.respond("dso/", {.body = R"({"subObjects": {"late": true}})", .held = true});
    watch();
    // The request must have reached the server before time moves, so that the timeout is measured
    // on a fetch under way.
    waitUntil([this] { return !server.requests("dso/").empty(); });
    advance(19999ms);
    EXPECT_THAT(events, IsEmpty());
    // This millisecond completes the 20 seconds: at 19,999 ms nothing has happened yet.
    advance(1ms);
    EXPECT_THAT(events, ElementsAre("dso_offline"));
    EXPECT_TRUE(logged("GameWrapper::onDSOFailed"));

    server.release();
    settle();
    EXPECT_THAT(events, ElementsAre("dso_offline", "dso_synced"));
    EXPECT_EQ(DeviceSharedObject::read("late"), true);
}

TEST_F(DeviceStore, ABadReplyChangesNothingAndTakesItOfflineOnce)
{
    answerFetchWith(R"({"subObjects": {"mine": 1}, "packageNames": ["a"]})");
    run({});
    const rt::Value before = values();

    const auto expectOffline = [&] {
        watch();
        settle();
        // Sending after the failed fetch fails as well, but must not raise a second offline event.
        store().flush();
        settle();
        EXPECT_THAT(events, ElementsAre("dso_offline"));
        EXPECT_FALSE(store().synced());
        EXPECT_EQ(values(), before);
    };
    std::vector<LoopbackServer::Response> replies = badReplies();
    replies.push_back({R"({"subObjects": "text"})"});
    // Half of this reply is good. It must be refused as a whole, so "mine" stays 1 and does not
    // become 2.
    replies.push_back({R"({"subObjects": {"mine": 2}, "packageNames": 3})"});
    // Readable itself, but the store with it would hold one value more than it could read back.
    replies.push_back(
        {rt::toJson(rt::Value::Object{{"subObjects", rt::Value::Object{{"many", rt::Value::List(99'997, 0)}}}})});
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 60));
        server.respond("dso/", reply);
        expectOffline();
    }
    build.settings["deviceStoreUrl"] = LoopbackServer().url();
    expectOffline();
    EXPECT_THAT(errors, Contains(HasSubstr("reply is refused, and the store stays as it was: K-17.json with that "
                                           "change holds more than 100,000 values")));
}

TEST_F(DeviceStore, AHostileDeviceIdStaysInItsHeaderAndInItsFolder)
{
    useDeviceId("../../x\r\nX-Evil: 1");
    run({{"dso", "a,1"}});
    // The line break is taken out and the rest joined, so the text stays one header value and no
    // header of its own appears.
    EXPECT_THAT(lastRequest().headers,
                AllOf(Contains(Pair("dso-kivo", "../../xX-Evil: 1")), Not(Contains(Key("x-evil")))));

    std::vector<std::filesystem::path> folders;
    // The search starts one level above the data home, so a file that the "../" parts had led out
    // to there would be found too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataHome().parent_path())) {
        if (entry.path().filename().string().find("Evil") != std::string::npos)
            folders.push_back(entry.path().parent_path());
    }
    // Exactly one entry may carry the name, and it must lie directly in the stores folder.
    EXPECT_THAT(folders, ElementsAre(dataHome() / "com.example.test/stores"));
}

TEST_F(DeviceStore, IsNotFetchedOnTheDesktopAndDoesNotExistWhenSkipped)
{
    run({{"dso", "skip"}});
    // With no store a write is dropped without an error, and a read gives null.
    DeviceSharedObject::write("key", "value");
    EXPECT_TRUE(DeviceSharedObject::read("key").isNull());

    run({{"ctx", "desktop"}});
    // Once the full timeout has passed, a fetch that had been started would have been reported as
    // offline.
    advance(DeviceSharedObject::FETCH_TIMEOUT);
    EXPECT_FALSE(logged("DSO is offline."));
    EXPECT_THAT(server.requests("dso/*"), IsEmpty());

    // Only the fetch is left out on the desktop; a changed value is still sent.
    store().setProperty("key", "value");
    settle();
    EXPECT_EQ(lastRequest().body, R"({"key":"value"})");

    // Without the setting the context is the desktop's too, but only its name holds the fetch back.
    build.description.erase("ctx");
    run({});
    EXPECT_EQ(lastRequest().method, "GET");
    // The test server's parser drops a header with an empty value, so the log shows what was sent.
    EXPECT_THAT(debugLog, Contains("|          dso-ctx: "));
}

} // namespace

} // namespace test
