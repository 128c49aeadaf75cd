/*
 * Checks how asset modules are loaded from the package or from stored files, and how action
 * strings are split and handed to registered callbacks. Modules are queued by load and handled
 * once the clock is advanced, while actions run at once inside doAction. Both kinds of callback
 * write to the same list of lines, so its order shows the order of the calls. The limits on fonts
 * and on nested actions are tested by going past them.
 */
#include "OverlayFixture.h"
#include "host/core/FileStorage.h"
#include "host/promotion/overlays/ActionManager.h"
#include "host/promotion/overlays/AssetLibrary.h"
#include "runtime/base/Budgets.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using host::ActionManager;
using host::AssetLibrary;

struct Registries : test::OverlayFixture
{
    Registries() { start(); }

    void load(const std::string& name)
    {
        // The callbacks run later, so they hold their own copy of the name. On success the line
        // also holds who.txt as it reads at that moment, which shows whose asset is in force, or
        // nothing after the space if there is none.
        AssetLibrary::loadAssetModule(
            name,
            [this, name] { heard.push_back(name + " " + AssetLibrary::getInstance("who.txt").text.value_or("")); },
            [this, name] { heard.push_back(name + " failed"); });
    }

    Lines heard;
};

TEST_F(Registries, ModulesLoadInTurnAndTheLaterAssetWins)
{
    const std::string picture = test::plainJpeg({8, 4}, {});
    putInPackage("first", assetModule({{"who.txt", "one"}, {"dot.jpg", picture}}));
    // The bad picture fails the whole module, so its who.txt must not take effect either. That is
    // why "bare", loaded next, still reads "one".
    putInPackage("smudged", assetModule({{"who.txt", "never"}, {"dot.jpg", "no picture"}}));
    putInPackage("bare", assetModule({}));
    putInPackage("second", assetModule({{"who.txt", "packaged"}}));
    // A stored file is preferred to the packaged module of the same name. This one also lists
    // dot.jpg without its content, which must leave the picture from "first" in place.
    host::FileStorage::storeFile("second", assetModule({{"who.txt", "downloaded"}}, "<asset name='dot.jpg'/>"));

    for (const char* name : {"first", "missing", "smudged", "bare", "second"})
        load(name);
    // Loading only queues the modules; no callback may run before the clock moves.
    EXPECT_THAT(heard, IsEmpty());
    advance(0ms);

    EXPECT_THAT(heard, ElementsAre("first one", "missing failed", "smudged failed", "bare one", "second downloaded"));
    EXPECT_THAT(consoleLines, Contains("bare is not a valid asset module."));
    EXPECT_TRUE(logged("second lists dot.jpg but does not hold it."));
    const auto dot = AssetLibrary::getInstance("dot.jpg").picture;
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->bounds(), (rt::Rect{0, 0, 8, 4}));
    // Each request gives a picture object of its own, so two calls never compare equal.
    EXPECT_NE(dot, AssetLibrary::getInstance("dot.jpg").picture);
    EXPECT_FALSE(AssetLibrary::getInstance("other.jpg").picture);
}

TEST_F(Registries, AFontMarkerFindsItsFontWhereverThatIsListed)
{
    const std::string font = rt::Folder("/usr/share/fonts/truetype/liberation2")
                                 .read("LiberationMono-Regular.ttf", rt::budget::DOWNLOAD_BYTES);
    // A marker is the font's name followed by "fontdef", and leads to the asset with that name and
    // ".qfm": "monofontdef" finds mono.qfm. The three markers cover a good font, an unreadable one
    // and one that is not there.
    putInPackage("fonts",
                 assetModule({{"mono.qfm", font}, {"junk.qfm", "no font"}},
                             "<asset name='monofontdef'/><asset name='junkfontdef'/><asset name='nofontdef'/>"));
    load("fonts");
    advance(0ms);

    // Fonts that cannot be used are reported, but the module still counts as loaded.
    EXPECT_THAT(heard, ElementsAre("fonts "));
    EXPECT_THAT(errors,
                ElementsAre("The asset junk.qfm is no font that can be shown: not an OpenType or TrueType font"));
    EXPECT_TRUE(logged("The asset no.qfm is missing."));
    EXPECT_FALSE(logged("mono.qfm"));
}

TEST_F(Registries, FontsThatPassTheBudgetsTogetherAreRefusedOneByOne)
{
    // Three fonts of 1.2 MB, each of them within the budgets, where two pass none.
    const rt::Folder folder("/usr/share/fonts/truetype/liberation2");
    test::ModuleFiles files;
    std::string markers;
    // The markers follow this order, so Sans-Regular and Sans-Bold are registered first and
    // Sans-Italic is the one that goes over the limit.
    for (const char* face : {"Sans-Regular", "Sans-Bold", "Sans-Italic"}) {
        files[std::string(face) + ".qfm"] =
            folder.read("Liberation" + std::string(face) + ".ttf", rt::budget::FONT_BYTES);
        markers += "<asset name='" + std::string(face) + "fontdef'/>";
    }
    putInPackage("fonts", assetModule(files, markers));
    load("fonts");
    advance(0ms);

    EXPECT_THAT(heard, ElementsAre("fonts "));
    EXPECT_THAT(errors, ElementsAre("The asset Sans-Italic.qfm is no font that can be shown: with the fonts "
                                    "registered before it, the font holds more than 1 MiB"));
}

TEST_F(Registries, ActionTextsReachTheirCallbacksUntrimmedAndInOrder)
{
    using Text = const std::string&;
    ActionManager::registerAction("none", [this] { heard.push_back("none"); });
    ActionManager::registerAction("two", [this](Text a, Text b) { heard.push_back("first " + a + "|" + b); });
    ActionManager::registerAction("two", [this](Text a, Text b) { heard.push_back("second " + a + "|" + b); });

    // The string is split at semicolons, then at commas, and nothing is trimmed. "two, a," gives "
    // a" and an empty text to both callbacks; " none" with its space is unknown, as is the empty
    // piece after the last semicolon. "two,1" has the wrong count for both callbacks and "none,1"
    // for one, which makes three messages.
    ActionManager::doAction("two, a,;what,1; none;two,1;none,1;none;");
    EXPECT_THAT(take(heard), ElementsAre("first  a|", "second  a|", "none"));
    EXPECT_THAT(consoleLines, IsSupersetOf({"Unhandled action:what", "Unhandled action: none", "Unhandled action:"}));
    EXPECT_THAT(debugLog, Contains(StartsWith("Wrong number of arguments")).Times(3));

    // DEFAULT receives an unknown piece whole, commas included, while known actions still go to
    // their own callbacks.
    ActionManager::registerAction("DEFAULT", [this](Text piece) { heard.push_back(piece); });
    ActionManager::doAction("what,1,2;none");
    EXPECT_THAT(heard, ElementsAre("what,1,2", "none"));
}

TEST_F(Registries, ActionsThatSetEachOtherOffAreCutOffAndTheNextOnesRun)
{
    int calls = 0;
    ActionManager::registerAction("forks", [&calls] {
        ++calls;
        ActionManager::doAction("forks;forks;forks");
    });
    // This one never gets too deep, but would make a million million calls.
    ActionManager::registerAction("spreads", [](const std::string& depth) {
        // Ten branches over twelve levels give 10^12 calls, so a limit on depth alone would not
        // end this one.
        for (int branch = 0; branch < 10 && depth.size() < 12; ++branch)
            ActionManager::doAction("spreads," + depth + "+");
    });
    ActionManager::registerAction("after", [this] { heard.push_back("after"); });

    ActionManager::doAction("forks;spreads,;after");

    // Once the depth is reached, the remaining forks are dropped on the way back too; otherwise
    // the count would be far higher than the depth.
    EXPECT_EQ(calls, rt::budget::ACTION_DEPTH);
    EXPECT_THAT(debugLog, Contains(HasSubstr("without end")).Times(2));
    EXPECT_THAT(heard, ElementsAre("after"));
}

} // namespace
