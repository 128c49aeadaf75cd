#include "../../content/Probe.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"
#include "runtime/display/Picture.h"
#include "runtime/modules/Loader.h"
#include "runtime/net/Fetch.h"
#include "runtime/storage/Folder.h"
#include "runtime/time/Scheduler.h"
#include "support/Hostile.h"
#include "support/LoopbackServer.h"
#include "support/ModuleFiles.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Module : public testing::Test, public RuntimeHarness
{
protected:
    Module()
    {
        startRuntime();
        loader = rt::stage().add<rt::Loader>();
        listeners += loader->addEventListener(rt::LoaderEvent::COMPLETE, [this] { outcome = "complete"; });
        listeners += loader->addEventListener(rt::LoaderEvent::FAILED, [this](auto& event) { outcome = event.text; });
    }

    std::string load(const std::string& address)
    {
        outcome.clear();
        loader->load(address);
        advance(0ms);
        return outcome;
    }
    std::string loadBytes(const std::string& bytes)
    {
        putInPackage("made.qfm", bytes);
        return load("made.qfm");
    }
    std::string loadScene(const std::string& symbols) { return loadBytes(packModule(sceneModule(symbols))); }
    Probe& probe() { return *loader->domain()->find<Probe>("Probe"); }

    static int mappedModules()
    {
        std::ifstream maps("/proc/self/maps");
        int count = 0;
        for (std::string line; std::getline(maps, line);)
            count += line.find("mirebloom-module") != line.npos && line.find("r-xp") != line.npos;
        return count;
    }
    static auto openFiles() { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")); }

    /// Paints the stage whole, as a window shows it first.
    void startPainting()
    {
        window = rt::stage().snapshot();
        rt::stage().takeDamage();
    }
    /// Runs a frame and paints what it changed, as a window would, and gives the work that the last repaint counted.
    std::uint64_t paintFrame()
    {
        advanceFrames(1);
        const std::vector<rt::Rect> damage = rt::stage().takeDamage();
        const std::uint64_t counted = painted ? rt::stage().lastRepaintPixels() : 0;
        painted = !damage.empty();
        // The window takes what has changed once more as it begins to paint.
        rt::stage().takeDamage();
        for (const rt::Rect& area : damage)
            window->paint(area, [&](rt::Canvas& canvas) { rt::stage().render(canvas, area); });
        return counted;
    }

    std::shared_ptr<rt::Loader> loader;
    rt::Subscriptions listeners;
    std::string outcome;
    std::optional<rt::Bitmap> window;
    bool painted = false;
};

TEST_F(Module, CodeAndArtAreClickedAndDrawnSharpInADoubledWindow)
{
    ASSERT_EQ(load("probe.qfm"), "complete");
    EXPECT_EQ(loader->domain()->manifest().frameRate, 24);
    resizeWindow({2048, 1200});
    click("button");
    EXPECT_EQ(probe().clicks, 1);

    const rt::Bitmap window = rt::stage().snapshot();
    std::vector<std::uint32_t> row;
    for (double x = 419; x <= 423; ++x)
        row.push_back(window.pixel({x, 220}) & 0xFFFFFF);
    EXPECT_THAT(row, ElementsAre(0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF));
}

TEST_F(Module, WhatItsCodeTakesIsChargedToWhatLoadedIt)
{
    const auto tally = std::make_shared<rt::Tally>();
    loader->setTally(tally);
    ASSERT_EQ(load("probe.qfm"), "complete");
    // The module's timer calls this every second.
    probe().onTick = [this] { spendProcessor(100ms); };
    spendProcessor(1s);
    advance(3s);
    EXPECT_EQ(tally->total(), 300ms) << "its timer's calls, and none of the program's own work";
}

TEST_F(Module, EveryLoadHasFreshStaticsAndLeavesNothingBehind)
{
    load("probe.qfm");
    const auto files = openFiles();
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(load("probe.qfm"), "complete");
        ASSERT_EQ(probe().starts, 1);
    }
    EXPECT_EQ(mappedModules(), 1);
    EXPECT_EQ(openFiles(), files);

    const std::weak_ptr<rt::Domain> domain = loader->domain();
    loader->unload();
    advance(0ms);
    EXPECT_TRUE(domain.expired());
    EXPECT_EQ(mappedModules(), 0);
}

TEST_F(Module, UnloadingInsideItsOwnHandlerSilencesItAndClosesItAfterwards)
{
    load("probe.qfm");
    int ticks = 0;
    const rt::Callback<int()> handedOut = probe().answer;
    probe().onTick = [&] { ++ticks; };
    probe().onClick = [&] {
        loader->unload();
        loader->removeFromParent();
        loader.reset();
        EXPECT_EQ(handedOut(), 0);
    };
    advance(1s);
    ASSERT_EQ(handedOut(), 1);

    click("button");
    EXPECT_EQ(mappedModules(), 1);
    advance(5s);
    EXPECT_EQ(mappedModules(), 0);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(handedOut(), 0);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Module, ItsUncaughtErrorsReachItsLoader)
{
    load("probe.qfm");
    listeners +=
        loader->addEventListener(rt::LoaderEvent::UNCAUGHT_ERROR, [this](auto& event) { outcome = event.text; });
    probe().throwLater();
    advance(0ms);
    EXPECT_EQ(outcome, "probe failed");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Module, OutsideThePackageArtLoadsButUnsignedCodeDoesNot)
{
    rt::appStorage().write("art.qfm", packModule(sceneModule(R"(<symbol name="main"/>)")));
    rt::appStorage().write("code.qfm", readFromPackage("probe.qfm"));
    EXPECT_EQ(load(rt::appStorageAddress("art.qfm")), "complete");
    EXPECT_THAT(load(rt::appStorageAddress("code.qfm")), HasSubstr("downloaded code"));

    // One from the web is read from the disk, where it leaves nothing behind.
    LoopbackServer server;
    server.reply("art.qfm", rt::appStorage().read("art.qfm", rt::budget::DOWNLOAD_BYTES));
    server.reply("code.qfm", readFromPackage("probe.qfm"));
    const auto download = [&](const std::string& name) {
        outcome.clear();
        loader->load(server.url(name));
        waitUntil([&] { return !outcome.empty(); });
        return outcome;
    };
    EXPECT_EQ(download("art.qfm"), "complete");
    EXPECT_THAT(download("code.qfm"), HasSubstr("downloaded code"));
    EXPECT_THAT(download("missing.qfm"), HasSubstr("HTTP status 404"));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(rt::appStorage().path())), 2);
    EXPECT_EQ(mappedModules(), 0);
}

TEST_F(Module, ABadArchiveFailsWithItsNameAndTheReason)
{
    const ModuleFiles good = sceneModule(R"(<symbol name="main"/>)");
    const auto with = [&](const std::string& name, const std::string& bytes) {
        ModuleFiles files = good;
        files[name] = bytes;
        return packModule(files);
    };
    std::string bomb = with("big", "x");
    bomb.replace(bomb.find("PK\x01\x02") + 24, 4, "\xFE\xFF\xFF\x7F");

    const std::pair<std::string, const char*> cases[] = {
        {"", "made.qfm"},
        {"plain text, and no archive at all", "not a module archive"},
        {packModule(good).substr(0, 150), "not a module archive"},
        {packModule({{"readme.txt", "foreign"}}), "no module.xml"},
        {rt::replaceFirst(packModule(good), "1024", "1025"), "module.xml is damaged"},
        {bomb, "big unpacks to more than 48 MiB"},
        {with("a.png", "no picture"), "a.png: not a PNG or JPEG"},
        {with("module.so", "no code"), "its code cannot be loaded"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT(loadBytes(bytes), AllOf(HasSubstr("made.qfm"), HasSubstr(reason)));
        EXPECT_FALSE(loader->content());
    }
    EXPECT_THAT(load("missing.qfm"), HasSubstr("missing.qfm"));

    // Names that the archive cannot tell apart fail the packing itself, which lets go of all that it made.
    EXPECT_THROW(packModule({{"a", "1"}, {std::string("a\0b", 3), "2"}}), std::runtime_error);
}

TEST_F(Module, APictureThatIsCutShortFailsAModuleFromOutside)
{
    const std::string jpeg = plainJpeg({200, 200}, {0x336699});
    const std::string png = rt::Archive(readFromPackage("probe.qfm")).take("stripes.png").read();
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"a.png", png.substr(0, png.size() - 40), "a.png: the IDAT chunk runs past the end"},
        {"a.jpg", jpeg.substr(0, jpeg.size() - 100), "a.jpg: the picture is cut short"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        ModuleFiles files = sceneModule(R"(<symbol name="main"/>)");
        files[name] = bytes;
        rt::appStorage().write("art.qfm", packModule(files));
        EXPECT_THAT(load(rt::appStorageAddress("art.qfm")), HasSubstr(reason));
    }
}

TEST_F(Module, APictureWithTextsAndCommentsStillShows)
{
    const std::string jpeg = plainJpeg({8, 8}, {0x808080});
    const std::string comment = "\xFF\xFE" + std::string{0, 7} + "hello";
    const std::pair<const char*, std::string> cases[] = {
        {"a.png", test::onePixelPng(test::pngChunk("tEXt", std::string("Title\0a", 7)),
                                    test::pngChunk("zTXt", std::string("Title\0\0", 7) + test::deflated("a")))},
        {"a.jpg", jpeg.substr(0, 2) + comment + jpeg.substr(2)},
    };
    for (const auto& [name, bytes] : cases) {
        ModuleFiles files = sceneModule("<symbol name='main'><picture src='" + std::string(name) +
                                        "' width='1024' height='600'/></symbol>");
        files[name] = bytes;
        rt::appStorage().write("art.qfm", packModule(files));
        ASSERT_EQ(load(rt::appStorageAddress("art.qfm")), "complete") << name;
        EXPECT_NEAR(rt::stage().snapshot().pixel({512, 300}) & 0xFF, 0x80, 2) << name;
    }
}

TEST_F(Module, ItsFileMayBeReplacedOrDamagedWhileItIsLoaded)
{
    ModuleFiles files = sceneModule(R"(<symbol name="main"><picture src="a.jpg"/></symbol>)");
    // Larger than what the reader of a file keeps in its buffer.
    files["a.jpg"] = plainJpeg({1024, 600}, {0xFFFFFF});
    const auto showsPicture = [] { return rt::stage().snapshot().surface().pixels().front() == 0xFFFFFFFF; };

    ASSERT_EQ(loadBytes(packModule(files)), "complete");
    putInPackage("made.qfm", "the next version");
    EXPECT_TRUE(showsPicture());

    ASSERT_EQ(loadBytes(packModule(files)), "complete");
    std::filesystem::resize_file(rt::package().path() / "made.qfm", 0);
    EXPECT_FALSE(showsPicture());
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("a.jpg is damaged")));
}

TEST_F(Module, ABadSceneFailsWithTheReason)
{
    // Symbols that each hold the one before: twice, or once.
    const auto chain = [](const std::string& first, int twice, int once) {
        std::string symbols = "<symbol name='main'/><symbol name='s0'>" + first + "</symbol>";
        for (int level = 1; level <= twice + once; ++level) {
            const std::string child = "<clip symbol='s" + std::to_string(level - 1) + "'/>";
            symbols +=
                "<symbol name='s" + std::to_string(level) + "'>" + child + (level <= twice ? child : "") + "</symbol>";
        }
        return symbols;
    };
    const std::pair<std::string, const char*> cases[] = {
        {"<symbol name='main'>", "main.scene.xml: "},
        {"<symbol name='other'/>", "no symbol main"},
        {"<symbol name='main'/><symbol name='main'/>", "used twice"},
        {"<symbol name='main'><clip symbol='b'/></symbol><symbol name='b'><clip symbol='main'/></symbol>",
         "contains itself"},
        {"<symbol name='main'><picture src='a.png'/></symbol>", "has no a.png"},
        {"<symbol name='main'><rect width='wide'/></symbol>", "width cannot be \"wide\""},
        {"<symbol name='main'><frame number='99999'/></symbol>", "comes more than 10,000 frames into its symbol"},
        {"<style name='s' style='s'/><symbol name='main'><text style='s'/></symbol>",
         "the style starts from styles more than 32 deep, or from itself"},
        {"<symbol name='main'><rect>" + rt::join(std::vector<std::string>(17, "<shadow/>"), "") + "</rect></symbol>",
         "more than 16 shadows and sways"},
        {chain("", 40, 0), "symbol s13 unfolds to more than 12,000 display objects"},
        {chain("", 0, 40), "nests clips more than 32 deep"},
        {chain("<rect><sway/></rect>", 9, 0), "symbol s9 unfolds to more than 256 sways"},
        {chain("<text text='a'/>", 11, 0), "symbol s11 unfolds to more than 1,500 texts"},
        {chain("<text text='" + std::string(300, 'w') + "'/>", 8, 0),
         "symbol s8 unfolds to texts of more than 64,000 characters"},
        // Outlined letters are dear to paint, whether a symbol's own or set in an instance of one.
        {chain("<text size='20' outlineWidth='2' text='" + std::string(100, 'w') + "'/>", 5, 0),
         "symbol s5 unfolds to texts that take more than 512,000,000 pixels of painting"},
        {"<symbol name='main'/><symbol name='c'><text name='t' outlineWidth='2' text='c'/></symbol><symbol name='b'>"
         "<clip symbol='c'><set name='t' text='" +
             std::string(2000, 'w') + "'/></clip></symbol>",
         "symbol b unfolds to texts that take more than"},
        // Symbols that each unfold to less, but whose texts, and texts set, the module holds together.
        {"<symbol name='main'><text text='" + std::string(40'000, 'w') + "'/></symbol><symbol name='c'><text " +
             "name='t' text='c'/></symbol><symbol name='b'><clip symbol='c'><set name='t' text='" +
             std::string(30'000, 'w') + "'/></clip></symbol>",
         "its texts hold more than 64,000 characters"},
    };
    for (const auto& [scene, reason] : cases)
        EXPECT_THAT(loadScene(scene), HasSubstr(reason));
}

TEST_F(Module, FramesKeepLastingChildrenAndMakeTheOthersAfresh)
{
    ASSERT_EQ(loadScene(R"(
        <symbol name="card"><frame><text name="word" text="a"/></frame><frame><text name="word" text="b"/></frame></symbol>
        <symbol name="main">
          <rect name="back" width="10" height="10"/>
          <frame><group name="next" goto="last"><rect width="50" height="50"/></group></frame>
          <frame label="run"/>
          <frame number="5" label="last" stop="true">
            <clip name="card" symbol="card" frame="2"><set name="word" text="mine"/></clip>
          </frame>
          <rect name="front" x="500" width="10" height="10"/>
        </symbol>)"),
              "complete");
    auto& clip = dynamic_cast<rt::Clip&>(*loader->content());
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& child : clip.children())
            found.push_back(child->name());
        return found;
    };
    const auto back = clip.findChild("back");
    const auto next = clip.findChild("next");
    std::vector<std::string> seenByScript;
    clip.setFrameScript(5, [&] { seenByScript = names(); });

    click("next");
    EXPECT_THAT(seenByScript, ElementsAre("back", "card", "front"));
    EXPECT_THAT(shownTexts(), ElementsAre("mine"));
    clip.showFrame(1);
    EXPECT_EQ(clip.findChild("back"), back);
    EXPECT_NE(clip.findChild("next"), next);

    clip.playFrom("run");
    advanceFrames(2);
    EXPECT_EQ(clip.currentFrame(), 4);
    advanceFrames(10);
    EXPECT_EQ(clip.currentFrame(), 5);
}

TEST_F(Module, SlowSwaysStepTogetherInEveryOtherFrameAndKeepTheirPeriod)
{
    ASSERT_EQ(loadScene(R"(<symbol name="main">
          <rect name="quick" width="10" height="10"><sway property="y" by="9" frames="30"/></rect>
          <rect name="slow" width="10" height="10"><sway property="x" by="20" frames="120"/></rect>
          <rect name="slower" width="10" height="10"><sway property="scale" by="0.2" frames="90" phase="0.3"/></rect>
        </symbol>)"),
              "complete");
    auto& main = dynamic_cast<rt::Container&>(*loader->content());
    const auto place = [&](const char* name) {
        const rt::Node& node = *main.findChild(name);
        return std::tuple{node.x(), node.y(), node.scaleX()};
    };
    const auto start = place("slow");
    int quickSteps = 0;
    int slowSteps = 0;
    bool slowSteppedLast = false;
    for (int frame = 0; frame < 120; ++frame) {
        const auto before = std::tuple{place("quick"), place("slow"), place("slower")};
        advanceFrames(1);
        const bool slowStepped = place("slow") != std::get<1>(before);
        EXPECT_EQ(place("slower") != std::get<2>(before), slowStepped) << frame;
        EXPECT_FALSE(slowStepped && slowSteppedLast) << frame;
        slowSteps += slowStepped;
        quickSteps += place("quick") != std::get<0>(before);
        slowSteppedLast = slowStepped;
    }
    EXPECT_GE(quickSteps, 110);
    EXPECT_GE(slowSteps, 55);
    EXPECT_NEAR(std::get<0>(place("slow")), std::get<0>(start), 1e-9);
}

TEST_F(Module, WhatSwaysOverADearScreenStepsLessOftenSoThatRepaintingItKeepsWithinItsBudget)
{
    std::string under;
    for (int count = 0; count < 12; ++count)
        under += R"(<rect width="1000" height="600" fill="#40ff0000"><shadow blur="10" distance="8"/></rect>)";
    ASSERT_EQ(loadScene(R"(<symbol name="main"><group name="under">)" + under + R"(</group>
          <rect name="glint" width="1000" height="600" fill="#4000ff00"><sway property="x" by="20" frames="30"/></rect>
        </symbol>)"),
              "complete");
    auto& main = dynamic_cast<rt::Container&>(*loader->content());
    const rt::Node& glint = *main.findChild("glint");

    // Gives the pixels that repaints filled and how often the glint stepped.
    startPainting();
    const auto run = [&](int frames) {
        std::uint64_t filled = 0;
        int steps = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const double before = glint.x();
            filled += paintFrame();
            steps += glint.x() != before;
        }
        return std::pair{filled, steps};
    };

    run(30);
    const auto [filled, steps] = run(120);
    EXPECT_LE(filled, rt::budget::COMPOSITED_PIXELS_A_SECOND * 4);
    EXPECT_GT(filled, rt::budget::COMPOSITED_PIXELS_A_SECOND) << "it is slowed no more than its budget needs";
    EXPECT_GE(steps, 2);

    main.findChild("under")->setVisible(false);
    main.findChild("glint")->setScale(0.2);
    // The screen is found cheap in the next frame in which the glint steps.
    run(static_cast<int>(rt::stage().frameStride()) + 1);
    EXPECT_EQ(run(30).second, 30) << "over a cheap screen it steps in every frame again";
}

TEST_F(Module, AClipThatLoopsOverDearFramesTurnsLessOftenAndMakesWhatEachFrameShowsOnce)
{
    const auto frame = [](const std::string& fill) {
        return R"(<frame><rect x="50" y="40" width="900" height="500" fill=")" + fill +
               R"("><shadow blur="30" distance="12"/><shadow blur="30" distance="12" angle="270"/></rect>
               <text text="A frame of )" +
               fill + R"(" x="100" y="100" size="40" outline="#ffffff" outlineWidth="3"/>
               </frame>)";
    };
    ASSERT_EQ(loadScene(R"(<symbol name="main"><clip name="loop" symbol="loop"/></symbol>
          <symbol name="loop" play="true">)" +
                        frame("#336699") + frame("#993366") + "</symbol>"),
              "complete");
    const auto& loop = dynamic_cast<rt::Clip&>(*dynamic_cast<rt::Container&>(*loader->content()).findChild("loop"));
    const rt::KeptPixels& kept = rt::stage().keptPixels();

    // Gives the work that repaints counted and how often the clip turned, and checks that the window looks the same
    // whenever a frame shows.
    startPainting();
    std::map<int, std::vector<std::uint32_t>> looks;
    const auto run = [&](int frames) {
        std::uint64_t work = 0;
        int turns = 0;
        for (int count = 0; count < frames; ++count) {
            const int before = loop.currentFrame();
            work += paintFrame();
            turns += loop.currentFrame() != before;
            const std::span<const std::uint32_t> look = window->surface().pixels();
            const auto& first = looks.try_emplace(loop.currentFrame(), look.begin(), look.end()).first->second;
            EXPECT_TRUE(std::ranges::equal(first, look)) << count;
        }
        return std::pair{work, turns};
    };

    // The first turn casts, so the next waits long.
    run(70);
    EXPECT_EQ(kept.made(), 6U) << "each frame's two shadows and its text, made once";
    EXPECT_NE(looks[1], looks[2]);
    const auto [work, turns] = run(120);
    EXPECT_EQ(kept.made(), 6U) << "a frame that comes round is shown with what it made before";
    EXPECT_LE(work, rt::budget::COMPOSITED_PIXELS_A_SECOND * 4);
    EXPECT_GE(turns, 4) << "it still plays";
    EXPECT_LE(turns, 30) << "but slower";
}

TEST_F(Module, WhatMakesDearPixelsAtEachStepStepsLessOftenByWhatMakingThemCosts)
{
    struct Case
    {
        const char* what;
        std::string scene;
        ModuleFiles pictures;
    };
    // Two pictures of 2048 x 1200, each decoded again whenever its frame comes round, and 16 shadows cast again from
    // children that sway: making what a step shows costs a second of the budget or more, far more than showing it.
    std::string shadows;
    for (int count = 0; count < 16; ++count)
        shadows += R"(<shadow blur="60" distance="8"/>)";
    const Case cases[] = {
        {"a clip of two distinct pictures",
         R"(<symbol name="main"><clip name="moving" symbol="flip"/></symbol><symbol name="flip" play="true">
            <frame><picture src="a.jpg" width="1024" height="600"/></frame>
            <frame><picture src="b.jpg" width="1024" height="600"/></frame></symbol>)",
         {{"a.jpg", plainJpeg({2048, 1200}, {0x336699})}, {"b.jpg", plainJpeg({2048, 1200}, {0x993366})}}},
        {"a shadowed group over swaying children",
         R"(<symbol name="main"><group>)" + shadows + R"(
            <rect name="moving" width="400" height="300" fill="#336699"><sway property="x" by="20" frames="30"/></rect>
            <rect y="300" width="400" height="300" fill="#993366"><sway property="y" by="20" frames="30"/></rect>
            </group></symbol>)",
         {}},
    };
    for (const Case& dear : cases) {
        SCOPED_TRACE(dear.what);
        ModuleFiles files = sceneModule(dear.scene);
        files.insert(dear.pictures.begin(), dear.pictures.end());
        ASSERT_EQ(loadBytes(packModule(files)), "complete");
        const rt::Node& moving = shown("moving");
        const auto* clip = dynamic_cast<const rt::Clip*>(&moving);
        // The clip's frame, or where the child has swayed to.
        const auto place = [&] { return clip ? clip->currentFrame() : moving.x(); };

        // Gives the work that repaints counted over so many seconds, and the frames in which it stepped.
        const auto run = [&](int seconds) {
            std::uint64_t work = 0;
            std::vector<int> steps;
            for (int frame = 0; frame < seconds * static_cast<int>(rt::scheduler().frameRate()); ++frame) {
                const double before = place();
                work += paintFrame();
                if (place() != before)
                    steps.push_back(frame);
            }
            return std::pair{work, steps};
        };
        startPainting();
        // The first steps find out what a step costs.
        run(10);
        const auto [work, steps] = run(20);
        EXPECT_LE(work, rt::budget::COMPOSITED_PIXELS_A_SECOND * 20 * 2) << "within the budget";
        EXPECT_GE(steps.size(), 2U) << "it still plays";
        EXPECT_LE(steps.size(), 15U) << "but seldom";
        for (std::size_t step = 1; step < steps.size(); ++step)
            EXPECT_GE(steps[step] - steps[step - 1], 16) << "and never twice in a row";
    }
}

TEST_F(Module, APictureLoadsOnlyAsAPicture)
{
    putInPackage("advert.jpg", plainJpeg({300, 250}, {0xFF0000}));
    loader->loadPicture("advert.jpg");
    advance(0ms);
    EXPECT_EQ(loader->bounds(), (rt::Rect{0, 0, 300, 250}));

    loader->loadPicture("probe.qfm");
    advance(0ms);
    EXPECT_THAT(outcome, HasSubstr("not a PNG or JPEG"));
}

} // namespace
} // namespace test
