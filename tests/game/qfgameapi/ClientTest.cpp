/*
 * Drives the game's side of the host interface with the test itself as the host. QFGameAPI is the
 * static face that a game uses, and api receives what the host sends. The game must call create()
 * first; after that gameReady() and the host's readiness may come in either order, and the
 * connection opens once both have happened. Events, commands and direct calls land in one list, so
 * their order can be checked as well.
 */
#include "game/qfgameapi/QFGameAPI.h"
#include "game/qfgameapi/QFGameAPIClass.h"
#include "runtime/data/Json.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

namespace test {

namespace {

using namespace testing;
using game::QFGameAPI;
using game::QFGameEvent;
using Lines = std::vector<std::string>;

/// The client by itself, with the test as its host. Events, commands and direct calls all go to one record.
struct Client : Test, RuntimeHarness, protocol::HostObject
{
    Client() { startRuntime(); }

    std::optional<rt::Value> call(std::string_view method, const rt::Value::List& arguments) override
    {
        // Thrown before anything is recorded, so a failed call shows only through the log command
        // that the client sends about it.
        if (method == "hasAchievement")
            throw protocol::CallError("signed out", 7);
        heard.push_back(std::string(method) + rt::toJson(arguments));
        // Three outcomes for the client to handle: an error, no value at all, and the answer that
        // a test has set.
        return method.starts_with("insights") ? std::nullopt : std::optional(answer);
    }

    void create()
    {
        QFGameAPI::create(rt::stage(), "game");
        // The handles are detached so that the listeners outlive this statement.
        for (const auto type : {QFGameEvent::CONTAINER_READY, QFGameEvent::GAME_PAUSING, QFGameEvent::SETTING_PLATFORM,
                                QFGameEvent::SCORE_SUBMIT_SUCCESS})
            QFGameAPI::addEventListener(type, [this](rt::Event& event) { heard.push_back(event.type()); }).detach();
    }

    void hostReady()
    {
        api.setWrapperAPI(*this);
        api.__containerReady([this](const std::string& command, const std::string& id, const rt::Value::List& list) {
            heard.push_back(command + " " + id + " " + rt::toJson(list));
        });
    }

    void connect()
    {
        create();
        QFGameAPI::gameReady();
        hostReady();
        // Drops the ready event and the qfGameReady command, so a test sees only its own traffic.
        heard.clear();
    }

    game::QFGameAPIClass api;
    Lines heard;
    rt::Value answer;
};

auto failsWith(const char* message)
{
    return ThrowsMessage<std::logic_error>(StartsWith(message));
}

TEST_F(Client, TheGameMayBeReadyFirst)
{
    create();
    // A notice that arrives before the connection is dropped, not kept for later: it is missing
    // from the final list too.
    api.__onContainerMessage("qfwGamePausing", {0});
    QFGameAPI::gameReady();
    EXPECT_THAT(heard, IsEmpty());
    hostReady();
    // A repeated call must not announce the game twice.
    QFGameAPI::gameReady();
    EXPECT_THAT(heard, ElementsAre("qfwContainerReady", "qfGameReady game []"));
}

TEST_F(Client, TheHostMayBeReadyFirst)
{
    create();
    hostReady();
    EXPECT_THAT(heard, IsEmpty());
    QFGameAPI::gameReady();
    EXPECT_THAT(heard, ElementsAre("qfwContainerReady", "qfGameReady game []"));
}

TEST_F(Client, MisuseFailsWithItsOwnMessage)
{
    EXPECT_THAT([] { QFGameAPI::reportGameState("playing"); }, failsWith("QFGameAPI Not initialized"));
    // Before create() a report throws, but this query simply answers false.
    EXPECT_FALSE(QFGameAPI::coins.loggedIn());

    create();
    EXPECT_THAT([this] { create(); }, failsWith("QFGameAPI Already Initialized."));
    EXPECT_THAT([] { QFGameAPI::log("early"); }, failsWith("API not ready"));
    // Between create() and the host's readiness a report neither throws nor waits: nothing of it
    // is heard after hostReady(). A log call at the same stage throws.
    QFGameAPI::reportGameState("playing");

    hostReady();
    EXPECT_THAT([] { QFGameAPI::getInstance().submitStat("a", 1, true, "sum"); }, failsWith("Invalid stat type."));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Client, OnlyKnownNoticesBecomeEventsAndDisposalEndsThem)
{
    connect();
    // Of the four notices two pass. The platform notice changes its name on the way, from
    // qfSetPlatform to qfwSetPlatform; the other two raise no event, although listeners are
    // waiting for them.
    for (const char* notice : {"qfwGamePausing", "qfSetPlatform", "qfScoreSubmitSuccess", "qfwContainerReady"})
        api.__onContainerMessage(notice, {0});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("qfwGamePausing", "qfwSetPlatform"));

    api.__dispose();
    api.__onContainerMessage("qfwGamePausing", {0});
    // Called directly rather than through the fixture, so no new listeners are added. Anything
    // heard now would come from those of the disposed client.
    QFGameAPI::create(rt::stage(), "again");
    api.__onContainerMessage("qfwGamePausing", {0});
    EXPECT_THAT(heard, IsEmpty());
}

TEST(ClientEvent, ItsCloneHasTheSameTextForm)
{
    // The text names the class, so a clone cut down to the base event would fail here.
    EXPECT_EQ(QFGameEvent(QFGameEvent::GAME_PAUSING).clone().toString(),
              R"([QFGameEvent type="qfwGamePausing" bubbles=false cancelable=false eventPhase=2])");
}

TEST_F(Client, OperationsSendTheirDefaultsAndConvertTheirAnswers)
{
    connect();
    QFGameAPI::getInstance().submitStat("gems", 5);
    QFGameAPI::show3rdPartyAd();
    QFGameAPI::gamedata.logStat(4);
    // The host throws here; the game gets false, and the message and id 7 go into a qfLog command.
    EXPECT_FALSE(QFGameAPI::hasAchievement("a"));
    EXPECT_THAT(heard,
                ElementsAre(R"(qfReceiveStat game ["gems",5,true,"max"])", R"(showAdvertisement["",""])",
                            R"(gamedataLogStat[4,"",null,null])",
                            R"(qfLog failed ["failed api call of:hasAchievement message:signed out error id:7"])"));

    answer = "text";
    EXPECT_EQ(QFGameAPI::getConfigVariable("a"), "text");
    // No value from the host stays no value: the third argument is not used in its place.
    EXPECT_EQ(QFGameAPI::insights.getABVariable("project", "variable", "default"), std::nullopt);
    answer = 5;
    // A number is not turned into text; an answer of the wrong kind counts as none.
    EXPECT_EQ(QFGameAPI::getFilePath("a"), std::nullopt);
}

} // namespace

} // namespace test
