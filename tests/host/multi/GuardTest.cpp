#include "MultiTest.h"
#include "host/core/ContentGuard.h"
#include "host/ui/HostScene.h"
#include "runtime/modules/Archive.h"
#include "support/SlowPainting.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using host::ContentGuard;

/// A painter some twenty times slower than a desktop's.
constexpr auto SLOW = 10ms;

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
    std::string layeredPicker() const
    {
        std::string layers;
        for (int layer = 0; layer < 2000; ++layer)
            layers += "<rect width='1024' height='600' fill='#04ff8000'/>";
        return pickerShowing(layers);
    }

    void startWith(const std::string& bytes)
    {
        rt::Folder(dataHome() / build.id / "storage").write("combopicker.qfm", bytes);
        startPicker();
    }
};

TEST_F(Guard, APickerTooSlowToShowIsSetAsideAndThePackagedOneShowsAtOnceAndFromThenOn)
{
    startWith(layeredPicker());
    {
        const test::SlowPainting painting(*this, SLOW);
        advance(ContentGuard::PERIOD * 3);
    }
    EXPECT_TRUE(isShown(PLAY));
    EXPECT_FALSE(isShown("hostile"));
    EXPECT_THAT(
        take(errors),
        ElementsAre(AllOf(StartsWith("Using the packaged combopicker.qfm in place of its download: "
                                     "storage:combopicker.qfm took 12."),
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

TEST_F(Guard, WhileSeveralShowABusyProgramGivesUpTheLastToComeFirst)
{
    rt::Folder(dataHome() / build.id / "storage")
        .write("newsletterSignUp-l.qfm", readFromPackage("newsletterSignUp-l.qfm"));
    startWith(readFromPackage("combopicker.qfm"));
    advance(ContentGuard::PERIOD * 3);
    host::HostScene scene("newsletterSignUp", [](rt::Container&) {});
    advance(0ms);
    scene.show();
    const auto busy = [&](rt::Milliseconds length) {
        for (rt::Milliseconds time{0}; time < length; time += 1s) {
            spendProcessor(900ms);
            advance(1s);
        }
    };

    busy(ContentGuard::BUSY_WINDOW + ContentGuard::PERIOD * 3);
    // A scene's owner has begun to use it, so it shows on.
    EXPECT_TRUE(scene.shown() && scene.loaded());
    EXPECT_THAT(take(errors),
                ElementsAre(AllOf(StartsWith("storage:newsletterSignUp-l.qfm kept the main thread 90 % busy for 20 s"),
                                  EndsWith("newsletterSignUp-l.qfm.too-slow, and the packaged copy shows from the "
                                           "next start"))));
    EXPECT_FALSE(storage().exists("newsletterSignUp-l.qfm"));

    busy(ContentGuard::BUSY_WINDOW + ContentGuard::PERIOD * 2);
    EXPECT_THAT(errors, ElementsAre(StartsWith("Using the packaged combopicker.qfm in place of its download: "
                                               "storage:combopicker.qfm kept the main thread 90 % busy for 20 s")));
}

} // namespace
