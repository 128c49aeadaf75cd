#include "MultiTest.h"
#include "host/core/ContentGuard.h"
#include "host/ui/HostScene.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Archive.h"
#include "support/LoopbackServer.h"
#include "support/SlowPainting.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using host::ContentGuard;

/// A painter a hundred times slower than a desktop's.
constexpr auto SLOW = 50ms;

struct Guard : test::MultiTest
{
    /// The packaged picker, with this shown over its main screen.
    std::string pickerShowing(const std::string& shown) const
    {
        test::ModuleFiles files = rt::Archive(readFromPackage("combopicker.qfm")).files();
        std::string& scene = files["picker.scene.xml"];
        scene.replace(scene.find("<symbol name=\"main\">"), 20,
                      "<symbol name=\"main\"><clip name=\"hostile\" symbol=\"hostile\"/>");
        files["hostile.scene.xml"] = "<scene><symbol name='hostile'>" + shown + "</symbol></scene>";
        return test::packModule(files);
    }

    /// Layers that all show through one another, each of which the budgets allow: one first paint fills them all.
    static std::string layers()
    {
        std::string layers;
        for (int layer = 0; layer < 2000; ++layer)
            layers += "<rect width='1024' height='600' fill='#04ff8000'/>";
        return layers;
    }

    void startWith(const std::string& bytes)
    {
        rt::Folder(dataHome() / build.id / "storage").write("combopicker.qfm", bytes);
        startPicker();
    }

    /// Spends processor time as the work of the content that shows in `node`, wherever that work would be.
    void spendAs(const rt::Node& node, rt::Milliseconds time)
    {
        const rt::Charging charging(node.tallyAround());
        spendProcessor(time);
    }
};

TEST_F(Guard, APickerTooSlowToShowIsSetAsideAndThePackagedOneShowsAtOnceAndFromThenOn)
{
    startWith(pickerShowing(layers()));
    {
        const test::SlowPainting painting(*this, SLOW);
        advance(ContentGuard::PERIOD * 3);
    }
    EXPECT_TRUE(isShown(PLAY));
    EXPECT_FALSE(isShown("hostile"));
    EXPECT_THAT(
        take(errors),
        ElementsAre(AllOf(StartsWith("Using the packaged combopicker.qfm in place of its download: "
                                     "storage:combopicker.qfm took 6."),
                          HasSubstr(" s of the main thread to be read and first shown, past 5 s; it is kept as "),
                          EndsWith("combopicker.qfm.too-slow"))));
    EXPECT_FALSE(storage().exists("combopicker.qfm"));

    startPicker();
    EXPECT_TRUE(isShown(PLAY));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Guard, RealContentOnASlowMachineIsNeverSetAsideNorChargedWithWhatShowsOverIt)
{
    startWith(readFromPackage("combopicker.qfm"));
    {
        const test::SlowPainting painting(*this, SLOW);
        advance(ContentGuard::BUSY_WINDOW * 3);
    }
    // While a game shows, the picker is off the stage, and whatever keeps the program busy is the game's.
    play();
    for (rt::Milliseconds time{0}; time < ContentGuard::BUSY_WINDOW * 2; time += 1s) {
        spendProcessor(900ms);
        advance(1s);
    }
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_TRUE(storage().exists("combopicker.qfm"));
}

TEST_F(Guard, OfTwoPiecesShownAtOnceOnlyTheDearOneIsGivenUp)
{
    // The genuine downloads of both, or one of them made dear: to show, or while it shows.
    const std::string sceneFile = "newsletterSignUp-l.qfm";
    const std::string genuineScene = readFromPackage(sceneFile);
    const std::string dearScene = [&] {
        test::ModuleFiles files = rt::Archive(genuineScene).files();
        std::string& xml = files["signUp.scene.xml"];
        const std::string root = "<symbol name=\"newsletterSignUp\">";
        xml.insert(xml.find(root) + root.size(), layers());
        return test::packModule(files);
    }();
    struct Case
    {
        const char* dear;
        bool busy;
    };
    for (const Case& dear : {Case{"storage:newsletterSignUp-l.qfm", false}, Case{"storage:combopicker.qfm", true}}) {
        SCOPED_TRACE(dear.dear);
        const bool sceneIsDear = dear.dear == "storage:" + sceneFile;
        rt::Folder(dataHome() / build.id / "storage").write(sceneFile, sceneIsDear ? dearScene : genuineScene);
        startWith(readFromPackage("combopicker.qfm"));
        // Both are read and shown in the same second.
        host::HostScene scene("newsletterSignUp", [](rt::Container&) {});
        advance(0ms);
        scene.show();
        {
            const test::SlowPainting painting(*this, SLOW);
            advance(ContentGuard::PERIOD * 3);
        }
        if (dear.busy) {
            // Found afresh each time, since the picker given up is replaced by the packaged one.
            for (rt::Milliseconds time{0}; time < ContentGuard::BUSY_WINDOW + ContentGuard::PERIOD * 3; time += 1s) {
                spendAs(shown(PLAY), 900ms);
                advance(1s);
            }
        }
        EXPECT_THAT(take(errors), ElementsAre(HasSubstr(dear.dear))) << "only the dear one goes";
        EXPECT_EQ(storage().exists("combopicker.qfm"), sceneIsDear);
        EXPECT_EQ(storage().exists(sceneFile), !sceneIsDear);
        stop();
    }
}

TEST_F(Guard, AModuleFromAWebAddressIsWatchedAndOnceGivenUpIsRefusedWhileTheProgramRuns)
{
    test::LoopbackServer server;
    server.reply("dear.qfm", picker(layers()));
    const std::string address = server.url("dear.qfm");
    startPicker();
    const auto loader = std::make_shared<host::ContentLoader>(host::ContentLoader::WhenTooDear::PackagedNextStart);
    rt::stage().addChild(loader);
    Lines failures;
    const rt::Subscription failed = loader->addEventListener(
        rt::LoaderEvent::FAILED, [&](const rt::LoaderEvent& event) { failures.push_back(event.text); });
    loader->loadContent(address);
    waitUntil([&] { return loader->content() != nullptr; });
    {
        const test::SlowPainting painting(*this, SLOW);
        advance(ContentGuard::PERIOD * 3);
    }
    const std::string line = address + " took 6.3 s of the main thread to be read and first shown, past 5 s; it is not "
                                       "loaded again while the program runs";
    EXPECT_THAT(take(errors), ElementsAre(line));
    EXPECT_TRUE(loader->content()) << "what its owner has begun to use shows on";

    loader->loadContent(address);
    advance(0ms);
    EXPECT_THAT(failures, ElementsAre(line));
    EXPECT_THAT(server.requests("dear.qfm"), SizeIs(1));
    loader->removeFromParent();
}

} // namespace
