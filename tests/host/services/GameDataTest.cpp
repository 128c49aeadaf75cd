/*
 * Checks the statistics client end to end: calls go into QFGameDataAPI, the loopback server
 * records the requests, and its replies come back through callbacks. The fixture launches the
 * program first, and a test then calls init() itself, because the game id, device and context
 * given there travel with the later requests. settle() has to run before the server's record or a
 * callback's result is read.
 */
#include "host/services/QFGameDataAPI.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;
using host::QFGameDataAPI;

struct GameData : HostTest
{
    GameData() { launch(); }

    /// Each statistic as "game_id stat data".
    Lines sent()
    {
        settle();
        Lines lines;
        // The request is a copy, so looking up a field that was not sent gives an empty text and
        // leaves the server's record alone. A statistic without data thus ends in a space, as in
        // "b 9 ".
        for (LoopbackServer::Request request : server.requests("api/logStat"))
            lines.push_back(request.query["game_id"] + " " + request.query["stat"] + " " + request.query["data"]);
        return lines;
    }
};

TEST_F(GameData, RequestsCarryTheirFieldsWholeAndLeaveOutEmptyOnes)
{
    EXPECT_THAT([] { QFGameDataAPI::logStat(1); }, ThrowsMessage<std::logic_error>("GameData API not initialized"));

    QFGameDataAPI::init("com.example.game", "d1", "googleplay");
    QFGameDataAPI::logStat(6, "a://b?c=d&e f+g");
    QFGameDataAPI::subscribe("ann@mail.example");
    settle();
    const Table common{{"game_id", "com.example.game"}, {"device", "d1"}, {"context", "googleplay"}};
    // Compares the whole query, so a surplus field fails the test even if it is empty.
    const auto with = [&common](Table fields) {
        fields.insert(common.begin(), common.end());
        return ElementsAre(
            AllOf(Field(&LoopbackServer::Request::method, "GET"), Field(&LoopbackServer::Request::query, fields)));
    };
    EXPECT_THAT(server.requests("api/logStat"), with({{"stat", "6"}, {"data", "a://b?c=d&e f+g"}}));
    EXPECT_THAT(server.requests("api/subscribe"), with({{"email", "ann@mail.example"}}));
}

TEST_F(GameData, AReplyEndsInAtMostOneCallback)
{
    const struct
    {
        const char* body;
        int status;
        // An "error" key selects the error callback even when its value is null. With status 200,
        // a body that is no JSON object calls neither callback, hence the empty text.
        Matcher<std::string> outcome;
    } cases[] = {{R"({"ok":1})", 200, R"(success {"ok":1})"},
                 {R"({"error":null})", 200, R"(error {"error":null})"},
                 {"<html>", 200, ""},
                 {"[1]", 200, ""},
                 {"{}", 500, StartsWith(R"(error {"error":")")}};

    QFGameDataAPI::init("game", "device", "ark");
    for (const auto& [body, status, outcome] : cases) {
        // Both callbacks append here, so a second call for one reply would show as extra text.
        std::string heard;
        server.reply("api/logStat", body, status);
        QFGameDataAPI::logStat(
            1, "", [&](const rt::Value& reply) { heard += "success " + rt::toJson(reply); },
            [&](const rt::Value& reply) { heard += "error " + rt::toJson(reply); });
        settle();
        EXPECT_THAT(heard, outcome) << body;
    }
}

TEST_F(GameData, APickedGameIsReportedWithItsWholeSecondsOfPlay)
{
    start();
    QFGameDataAPI::init("main", "device", "ark", true);
    QFGameDataAPI::comboGameLoaded("a");
    advance(5s);
    QFGameDataAPI::comboGameLoaded("b");
    QFGameDataAPI::logStat(9);
    // The 2900 ms since "b" was loaded are reported as 2: the fraction is cut off, and the 5 s of
    // "a" are not counted in.
    advance(2900ms);
    QFGameDataAPI::unloadComboGame();
    // A second unload has no game to leave and must not add another statistic 32.
    QFGameDataAPI::unloadComboGame();

    Lines lines = sent();
    // The start itself sends statistics under the build's own id, which are not part of this test.
    std::erase_if(lines, [this](const std::string& line) { return line.starts_with(build.id); });
    EXPECT_THAT(lines, UnorderedElementsAre("main 31 a", "a 31 b", "b 9 ", "main 32 b,2"));
    EXPECT_THAT(consoleLines, Contains(HasSubstr("Bad game switch")));
}

} // namespace

} // namespace test
