/*
 * Runs the whole application on damaged descriptors, settings, archives, scenes, art, server
 * replies and saved stores, and checks that the host reports no uncaught error of its own.
 * `forEachCopy` drives each test: it reseeds the dice, lets the test damage one input and use the
 * application, then stops the runtime, checks the errors and clears the data folder. The package,
 * the device and the server's replies outlive a run, so whatever is damaged there has to be put
 * back or set anew before the next copy.
 */
#include "Damage.h"
#include "Monkey.h"
#include "game/support/BoardPlayer.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"
#include "runtime/data/Json.h"
#include "runtime/storage/Folder.h"
#include "support/ModuleFiles.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;

/// Each test runs the application on one damaged copy after another. A crash or a hang ends it at the copy whose number
/// was printed last.
struct DamagedInput : Test, Showcase
{
    // Set in the build's own description, so it holds for each launch whose table does not name
    // the key itself.
    DamagedInput() { build.description["spl"] = "false"; }

    void forEachCopy(int count, const std::function<void()>& test)
    {
        // Stops at the first failing copy, so the last number printed is the culprit after a
        // failed check as well. The flush gets the number out before a crash can lose it.
        for (int copy = 0; copy < count && !HasFailure(); ++copy) {
            std::cout << copy << ' ' << std::flush;
            // Each copy has a seed of its own, so its damage does not depend on what earlier
            // copies rolled. Seed 3 and copy 12 give 3,000,012, and different seeds cannot overlap
            // below a million copies.
            dice = Dice(chosenSeed() * 1'000'000 + copy);
            // Undoes what the previous copy may have done to the device.
            device.describe(rt::toJson(phone));
            errors.clear();
            test();
            // Stopping comes before the check, so that errors raised during shutdown count too.
            stop();
            // The game's code may give up on art that lacks a part, which the host reports. The host never may.
            EXPECT_THAT(uncaughtErrors(), Each(StartsWith("Uncaught error in the game")));
            // Takes the stores and downloaded modules of this copy with it, so that the next one
            // does not start from them.
            std::filesystem::remove_all(dataHome());
        }
        std::cout << '\n';
    }

    /// Starts the application, and presses some buttons of whatever it then shows.
    void useApplication(int presses, const Table& description = {})
    {
        launch(description);
        for (const rt::Milliseconds step : {1s, 1s, 2s}) {
            // Advancing does not handle network replies, so each step also settles. The snapshot
            // then has the stage painted, which brings damaged pictures and texts into use.
            advance(step);
            settle();
            rt::stage().snapshot();
        }
        pressButtons(presses);
    }

    void pressButtons(int presses)
    {
        // The application may quit on a press, and there is nothing left to press after that.
        for (Monkey monkey(*this, dice); presses > 0 && !exitStatus; --presses) {
            rt::stage().snapshot();
            monkey.pressButton();
            advance(100ms);
        }
        settle();
    }

    /// Has the test game use the services, the overlays and the host's scenes.
    void useServices(const Table& description = {})
    {
        launch(description);
        advance(1s);
        settle();
        advance(500ms);
        // Damage can keep the game from connecting to the services. There is then no proxy to call
        // through, and a few random presses take the place of the calls.
        if (!container().apiProxy)
            return pressButtons(4);
        // A failing call gives null instead of throwing, so one refused service does not cut the
        // sequence short.
        game().call("coinsInit", {"app", 1});
        game().send("qfShowAd", {100, 100});
        settle();
        game().call("coinsSpend", {"gold", 5, "reason", "trigger"});
        game().call("gamedataSubscribeEmail", {"robin@games.example"});
        game().call("submitScore", {"HighScores", 900, ""});
        for (int advert = 0; advert < 9; ++advert)
            game().call("showAdvertisement", {"anywhere"});
        for (const char* state : {"level_end", "message", "rewardedVideoTesting", "main_menu"}) {
            game().call("reportGameState", {state});
            rt::stage().snapshot();
        }
        game().call("isRewardedVideoAvailable", {"success"});
        game().call("requestRewardedVideo");
        advance(3s);
        pressButtons(3);
    }

    /// Damages one file inside a module, which stays a sound archive, while `test` runs. Art may come as a download.
    void withDamagedPart(const std::string& module, std::string_view ending, const std::function<void()>& test)
    {
        const std::string sound = readFromPackage(module);
        ModuleFiles files = rt::Archive(sound).files();
        Lines names;
        for (const auto& [name, bytes] : files)
            if (name.ends_with(ending))
                names.push_back(name);
        // At least one file has to match the ending, or there is nothing to choose from.
        const std::string& name = dice.among(names);
        files[name] = name.ends_with(".xml") ? damagedXml(files[name], dice) : damagedBytes(files[name], dice);
        // Only a module without "module.so" may go to the storage folder. The package then keeps
        // its sound copy, and the damaged one goes when the data folder is cleared.
        if (!files.contains("module.so") && dice.oneIn(2))
            rt::Folder(dataHome() / build.id / "storage").write(module, packModule(files));
        else
            putInPackage(module, packModule(files));
        test();
        // Needed because the package stays across runs: without it, the damage of one copy would
        // still be there in the next.
        putInPackage(module, sound);
    }

    void withDamagedReply(const std::string& path, const std::function<void()>& test)
    {
        const std::string& sound = replies.at(path);
        // The first character decides the format, so that the damage is done to the parsed tree
        // where possible.
        server.reply(path, sound.starts_with('<') ? damagedXml(sound, dice) : damagedJson(sound, dice));
        test();
        server.reply(path, sound);
    }

    /// Whether `read` gets through. Otherwise it has to say why not.
    static bool accepts(const std::function<void()>& read)
    {
        // Only `std::runtime_error` counts as a refusal. An exception of another kind goes through
        // and fails the test.
        try {
            read();
            return true;
        } catch (const std::runtime_error& error) {
            EXPECT_STRNE(error.what(), "");
            return false;
        }
    }

    // Replaced before each copy. The seed of 0 is in use only for what a test does before
    // `forEachCopy`, as `SavedStores` does, and so that part rolls the same each time.
    Dice dice{0};
};

constexpr const char* SCENES[] = {"newsletterSignUp-l.qfm", "brandOptIn-l.qfm", "rewardSuccess-l.qfm"};
constexpr const char* OVERLAYS[] = {"notifyDynamic", "notifyHiddenObject", "quickLaunch", "testingMessage",
                                    "rewardedVideoTest"};
const AppHarness::Table PICKER{{"mod", "multi"}};

TEST_F(DamagedInput, Descriptor)
{
    useTestGame();
    const std::string sound = rt::Folder(MIREBLOOM_BUILDS).read("showcase.xml", rt::budget::DOWNLOAD_BYTES);
    // Parsing replaces the whole build, so the settings are kept aside here and put back, along
    // with the "spl" entry from the constructor.
    const Table settings = build.settings;
    forEachCopy(40, [&] {
        // A refused descriptor is a good outcome, and the copy ends without a launch.
        if (!accepts([&] { build = rt::Descriptor::parse(damagedXml(sound, dice)); }))
            return;
        build.settings = settings;
        build.description["spl"] = "false";
        useServices();
    });
}

TEST_F(DamagedInput, Settings)
{
    useTestGame();
    Table sound = build.description;
    // Gives each of these keys a value, so that there is something to damage. "1" has no separator
    // and is replaced whole.
    for (const char* key : {"wid", "hei", "bgc", "ads", "ask", "gta", "dev", "cox", "coy", "stg", "qua", "aln"})
        sound[key] = "1";
    forEachCopy(40, [&] {
        Table damaged;
        for (const auto& [key, text] : sound)
            if (key != "spl" && dice.oneIn(3))
                damaged[key] = damagedText(text, dice);
        if (dice.oneIn(3))
            damaged.insert(PICKER.begin(), PICKER.end());
        // Assigned last, so it replaces any damage to this key: each launch gets one of the three
        // known values.
        damaged["ctx"] = dice.oneOf({"googleplay", "amazon", "desktop"});
        useServices(damaged);
    });
}

TEST_F(DamagedInput, SimulatedDevice)
{
    useTestGame();
    forEachCopy(40, [&] {
        // Each extension by itself, since one that is refused would hide the damage of all others.
        for (const auto& [id, extension] : *phone["extensions"].as<rt::Value::Object>()) {
            const std::string json = damagedJson(rt::toJson(extension), dice);
            accepts([&] { device.describe(R"({"extensions": {")" + id + "\":" + json + "}}"); });
        }
        useServices(dice.oneIn(4) ? Table{{"vzl", "true"}} : Table{});
    });
}

TEST_F(DamagedInput, ModuleArchive)
{
    useTestGame();
    forEachCopy(40, [&] {
        const char* module = dice.oneOf({"game.qfm", "notifyDynamic.qfm", "newsletterSignUp-l.qfm"});
        const std::string sound = readFromPackage(module);
        // Damages the archive itself, where `withDamagedPart` repacks a valid archive around one
        // damaged file.
        putInPackage(module, damagedBytes(sound, dice));
        useServices();
        putInPackage(module, sound);
    });
}

TEST_F(DamagedInput, ScenesPicturesAndSoundsOfTheGame)
{
    forEachCopy(30, [&] {
        // Listing ".xml" three times among six makes half of the copies damage a scene or other
        // XML file.
        withDamagedPart("game.qfm", dice.oneOf({".xml", ".xml", ".xml", ".png", ".jpg", ".ogg"}), [&] {
            useApplication(0);
            for (const char* button : {"helpBtn", "homeBtn", "medalsBtn", "homeBtn", "playGameBtn", "levelButton1"})
                if (const auto point = Sight(*this).reach(button)) {
                    click(*point);
                    rt::stage().snapshot();
                }
            advance(2s);
            pressButtons(2);
        });
    });
}

TEST_F(DamagedInput, ScenesAndPicturesOfTheHost)
{
    useTestGame();
    forEachCopy(60, [&] {
        const char* ending = dice.oneOf({".xml", ".scene.xml", ".scene.xml", ".png"});
        if (dice.oneIn(2))
            withDamagedPart(dice.among(SCENES), ending, [&] { useServices(); });
        else
            withDamagedPart(dice.oneOf({"combopicker.qfm", "updater.qfm", "qfSplashAnim.dat"}), ending, [&] {
                useApplication(4, {{"mod", "multi"}, {"spl", "true"}});
            });
    });
}

TEST_F(DamagedInput, OverlayDescription)
{
    useTestGame();
    forEachCopy(60, [&] {
        const std::string overlay = dice.among(OVERLAYS);
        // The name picks the module, the file inside it and the "ovr" setting, so the damaged
        // description belongs to the overlay that is asked for.
        withDamagedPart(overlay + ".qfm", overlay + ".xml", [&] { useServices({{"ovr", overlay}}); });
    });
}

TEST_F(DamagedInput, AdvertListAndUpdateList)
{
    useTestGame();
    forEachCopy(40, [&] {
        // Nested, so that both replies are damaged during the same run and both are restored after
        // it.
        withDamagedReply("adverts/*",
                         [&] { withDamagedReply("daily_level/skm/", [&] { useApplication(2, PICKER); }); });
    });
}

TEST_F(DamagedInput, RepliesOfEveryService)
{
    useTestGame();
    forEachCopy(40, [&] {
        // Sets each reply anew for every copy, sound or damaged, so nothing has to be restored
        // afterwards.
        for (const auto& [path, sound] : replies)
            server.reply(path, dice.oneIn(2) ? damagedJson(sound, dice) : sound);
        useServices();
    });
}

TEST_F(DamagedInput, SavedStores)
{
    const rt::Folder stores(storeFile().parent_path());
    // Used twice: first on an empty data folder, to produce real stores, and then on each damaged
    // set of them.
    const auto playALittle = [&] {
        useApplication(0, PICKER);
        Monkey monkey(*this, dice);
        ASSERT_TRUE(monkey.findWayTo("btn_loadgame_game"));
        click("btn_loadgame_game");
        advance(3s);
        for (const char* button : {"medalsBtn", "homeBtn", "playGameBtn"}) {
            click(button);
            rt::stage().snapshot();
        }
        const Sight chooser(*this);
        if (const auto level = chooser.buttons.lower_bound("levelButton"); level->first.starts_with("levelButton")) {
            click(level->second);
            // A later level would take long, and its completion counts the same things.
            if (BoardPlayer player(*this); player.controller().level == 1)
                player.reachTarget();
            rt::stage().snapshot();
        }
    };
    playALittle();
    stop();
    // Held in memory, because the folder is cleared after each copy and the stores are written
    // again from here.
    Table sound;
    for (const auto& file : std::filesystem::directory_iterator(stores.path()))
        sound[file.path().filename()] = stores.read(file.path().filename().string(), rt::budget::DOWNLOAD_BYTES);
    ASSERT_THAT(sound, SizeIs(Ge(4)));

    forEachCopy(15, [&] {
        for (const auto& [name, json] : sound) {
            rt::Value::Object values = *rt::parseJson(json).as<rt::Value::Object>();
            for (auto& [key, value] : values)
                if (dice.oneIn(3))
                    value = damagedValue(value, dice);
            // Three stores in four keep their form and names and have about a third of their
            // values damaged. The fourth drops those changes and damages the sound text as a
            // whole.
            stores.write(name, dice.oneIn(4) ? damagedJson(json, dice) : rt::toJson(values));
        }
        playALittle();
        // Stricter than the check in `forEachCopy`: with sound art and bad stores, not even the
        // game may leave an error uncaught.
        EXPECT_THAT(uncaughtErrors(), IsEmpty());
    });
}

} // namespace
} // namespace test
