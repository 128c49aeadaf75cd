/*
 * Checks how query fields are encoded and which places a fetch may read: the package, the app's
 * storage and the web, but no other file. The fixture packages one file before the runtime starts.
 * Its helper turns the callback into a return value by letting the harness wait for the reply.
 */
#include "runtime/net/Fetch.h"
#include "runtime/net/Url.h"
#include "runtime/storage/Folder.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeHarness.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct Fetch : testing::Test, test::RuntimeHarness
{
    Fetch()
    {
        putInPackage("note.txt", "packaged");
        startRuntime();
    }

    rt::Reply fetch(const std::string& address)
    {
        std::optional<rt::Reply> reply;
        const auto request = rt::fetch(address, [&reply](const rt::Reply& given) { reply = given; });
        // Even a packaged file must not be answered from within the call.
        EXPECT_FALSE(reply);
        waitUntil([&reply] { return reply.has_value(); });
        return *reply;
    }
};

TEST(Url, EncodesEveryByteThatCouldChangeAQuery)
{
    // The letter é becomes its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(rt::encodeFields({{"a b", "1+1=2&%/é"}, {"kept", "-_.!~*'()"}, {"empty", ""}}),
              "a%20b=1%2B1%3D2%26%25%2F%C3%A9&kept=-_.!~*'()&empty=");
}

TEST_F(Fetch, ReadsThePackageTheStorageAndTheWeb)
{
    test::LoopbackServer server;
    server.reply("note.txt", "served");
    rt::appStorage().write("note.txt", "stored");

    EXPECT_EQ(fetch("note.txt").body, "packaged");
    EXPECT_EQ(fetch(rt::appStorageAddress("note.txt")).body, "stored");
    // The first four characters are replaced, so the scheme arrives in capitals.
    EXPECT_EQ(fetch("HTTP" + server.url("note.txt").substr(4)).body, "served");
}

TEST_F(Fetch, ReachesNoOtherFile)
{
    rt::documents().write("private", "secret");
    const std::string path = rt::documents().path() / "private";

    for (const std::string& address : {path, "file://" + path, rt::appStorageAddress(path),
                                       rt::appStorageAddress("../documents/private"), std::string("missing.txt")})
        EXPECT_FALSE(fetch(address).ok()) << address;
}

TEST_F(Fetch, ACancelledReadingStaysSilent)
{
    // A late reply would run the callback and fail the test.
    rt::fetch("note.txt", [](const rt::Reply&) { ADD_FAILURE(); }).cancel();
    advance(1s);
}

} // namespace
