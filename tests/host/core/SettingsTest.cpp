/*
 * Pins down how texts from the launch description and the build become settings, service
 * addresses, game variables and file paths. The cases are mostly about odd input: missing values,
 * repeated names, stray separators, placeholders that refer to themselves and names that climb out
 * of a folder. Launch settings are read through ALSettings, while the var text is split into
 * GameConfig anew for each run.
 */
#include "host/core/ALSettings.h"
#include "host/core/FileStorage.h"
#include "host/core/ServiceSettings.h"
#include "runtime/base/Budgets.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;
using host::ALSettings;
using host::GameConfig;
using Settings = HostTest;

TEST_F(Settings, TextsAndPairsAreTakenAsWritten)
{
    // The first of two entries with the same name wins, so timer is 90. What follows a second
    // comma is dropped, a leading space belongs to the name, and upper and lower case differ. An
    // entry without a comma has no value, one that ends in a comma has an empty one.
    launch({{"abc", "timer,90;bare;two,a,b; spaced,x;empty,;timer,91"}, {"non", ""}});

    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"timer", "90"}, {"bare", {}}, {"two", "a"}, {"spaced", {}}, {" spaced", "x"}, {"empty", ""}, {"Timer", {}}};
    for (const auto& [name, value] : cases)
        EXPECT_EQ(ALSettings::getSubSetting("abc", name), value) << name;
    EXPECT_EQ(ALSettings::getSubSetting("xyz", "timer"), std::nullopt);
    EXPECT_TRUE(ALSettings::has("non"));
    EXPECT_FALSE(ALSettings::has("xyz"));
}

TEST_F(Settings, AServiceAddressEndsInOneSlashOrIsNoAddress)
{
    build.settings = {{"bare", "http://a.example"}, {"whole", "http://a.example/"}};
    launch();
    EXPECT_EQ(host::serviceUrl("bare", "api"), "http://a.example/api");
    EXPECT_EQ(host::serviceUrl("whole", "api"), "http://a.example/api");
    // A missing setting leaves just the path, without a slash in front.
    EXPECT_EQ(host::serviceUrl("missing", "api"), "api");
}

TEST_F(Settings, VariablesAreSplitAtBarsOrElseAtSemicolons)
{
    start({{"var", "a,1;b,2,3;c"}});
    EXPECT_EQ(GameConfig::get("b"), "2");
    EXPECT_EQ(GameConfig::get("c"), std::nullopt);
    EXPECT_TRUE(logged("Adding variable:c with value:null"));

    // A single bar anywhere makes bars the separator, and the semicolon becomes part of a value: a
    // is now 1;x.
    start({{"var", "a,1;x|d,4"}});
    EXPECT_EQ(GameConfig::get("a"), "1;x");
    EXPECT_EQ(GameConfig::get("b"), std::nullopt) << "a new run begins with no variables";
}

TEST_F(Settings, PlaceholdersAreReplacedAndAlwaysComeToAnEnd)
{
    // The value of greeting holds a placeholder itself, which is replaced in turn. The entries
    // self, more, ping and pong lead back to themselves, so replacing has to stop by a limit of
    // its own.
    start({{"var", "name,Ann|greeting,Hi {name}|self,{self}|more,x{more}|ping,{pong}|pong,{ping}"}});

    // An unknown or empty name becomes null. A brace without its partner stays as it is, and a
    // closing brace ahead of the opening one does not form a pair.
    const std::pair<const char*, const char*> cases[] = {{"{greeting} and {name}", "Hi Ann and Ann"},
                                                         {"{unset}", "null"},
                                                         {"open { only", "open { only"},
                                                         {"} {name}", "} {name}"},
                                                         {"} {}", "} null"},
                                                         {"{self}", "{self}"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GameConfig::replaceText(text), expected);

    // Where a circle stops is left open; only that it stops, with a placeholder still in the text,
    // counts.
    EXPECT_THAT(GameConfig::replaceText("{ping}"), AnyOf("{ping}", "{pong}"));
    EXPECT_THAT(GameConfig::replaceText("{more}"), EndsWith("x{more}"));
    // Each replacement adds 10,000 characters, so the limit allows nine rounds at most.
    GameConfig::set("big", std::string(10'000, 'x') + "{big}");
    EXPECT_LT(GameConfig::replaceText("{big}").size(), 100'000u);
}

TEST_F(Settings, AStoredCopyWinsAndNoNameLeavesTheStorage)
{
    using host::FileStorage;
    launch();
    EXPECT_EQ(FileStorage::getFilePath("levels/one.xml"), "levels/one.xml");
    FileStorage::storeFile("levels/one.xml", "stored");
    EXPECT_EQ(FileStorage::getFilePath("levels/one.xml"), "storage:levels_one.xml");
    // Only the first slash and the first backslash are replaced, so a flat name can still hold
    // separators.
    EXPECT_EQ(FileStorage::flatName("a/b/c\\d\\e"), "a_b/c_d\\e");

    rt::documents().write("secret", "x");
    // Flattening gives a_b/../../documents/secret, which still leads from the storage into the
    // documents next to it. Such a name is therefore never looked up in the storage, and storing
    // under it throws.
    const std::string escape = "a/b/../../documents/secret";
    EXPECT_EQ(FileStorage::getFilePath(escape), escape);
    EXPECT_THROW(FileStorage::storeFile(escape, "overwritten"), std::runtime_error);
    EXPECT_EQ(rt::documents().read("secret", rt::budget::DOWNLOAD_BYTES), "x");
}

} // namespace

} // namespace test
