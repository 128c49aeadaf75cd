#include "Monkey.h"

#include "runtime/base/Text.h"
#include "runtime/data/Json.h"
#include "runtime/storage/Folder.h"

#include <gmock/gmock.h>

#include <ranges>

namespace test {
namespace {

using namespace testing;

/// A node of each screen and scene that both modes have.
// clang-format off
constexpr const char* SCREENS[] = {
    "splash", "playGameBtn", "nextBTN", "helpPage", "medalsList", "visitSiteBtn", "HUD", "firstPlayHelp",
    "backToMenuMsg", "quitMsg", "medalsNotification", "continueBtn", "mainMenuBtn", "moreGames", "resumeOverlay",
    "notifyDynamic", "notifyHiddenObject", "quickLaunch", "testingMessage", "rewardedVideoTest",
    "btn_signUp", "btn_claimReward", "btn_closeFailure", "btn_closeConfirmation"};

/// Settings that change the host's ways, each with its odds of being in a run of the application.
constexpr std::tuple<const char*, const char*, std::size_t> VARIANTS[] = {
    {"ctx", "desktop", 4}, {"ctx", "amazon", 8}, {"ctx", "nook", 12}, {"ctx", "ark", 12}, {"ctx", "ios", 12},
    {"trv", "true", 2}, {"tap", "true", 3}, {"qui", "false", 3}, {"spl", "false", 3}, {"vzl", "true", 6},
    {"hua", "true", 10}, {"stg", "noScaleForced", 5}, {"stg", "exactFit", 10}, {"loc", "true", 8}, {"gas", "true", 4},
    {"gta", "level_select,playing", 4}, {"dbg", "logcat", 10}};
// clang-format on

struct MonkeyTest : Test, Showcase
{
    /// An hour, and then for as long as it takes to have been everywhere. `home` is a button of the first screen.
    void run(const char* home, Lines screens)
    {
        screens.insert(screens.end(), std::begin(SCREENS), std::end(SCREENS));
        restart();
        while (monkey.elapsed < 1h || (!screens.empty() && monkey.elapsed < 4h)) {
            for (std::size_t deeds = dice.below(200); deeds > 0 && !exitStatus; --deeds)
                monkey.act();
            // A stage that does not scale needs a window that holds it.
            resizeWindow({1024, 600});
            ASSERT_TRUE(monkey.findWayTo(home)) << "no way out of " << rt::join(Sight(*this).names, " ") << " by "
                                                << buttonsInSight() << " with " << PrintToString(variant);
            ASSERT_THAT(uncaughtErrors(), IsEmpty());
            std::erase_if(screens, [this](const std::string& name) { return monkey.seen.contains(name); });
            if (exitStatus || dice.oneIn(4))
                restart();
        }
        stop();
        std::cout << "The monkey played for " << monkey.elapsed / 1min << " minutes.\n";
        EXPECT_THAT(uncaughtErrors(), IsEmpty());
        EXPECT_THAT(screens, IsEmpty()) << "these were never shown";
    }

    void restart()
    {
        stop();
        if (dice.oneIn(2))
            saveProgress(dice.oneOf({0, 0, 80, 159, 159}));
        variant.clear();
        for (const auto& [key, value, odds] : VARIANTS)
            if (dice.oneIn(odds))
                variant.emplace(key, value);
        launch(variant, dice.below(1'000'000));
    }

    void saveProgress(int levels)
    {
        const rt::Value saved = rt::Value::Object{{"lastLevel", levels}, {"levelunlocked", levels + 1}};
        rt::Folder(storeFile().parent_path()).write(storeFile().filename().string(), rt::toJson(saved));
    }

    std::string buttonsInSight() const
    {
        const Sight sight(*this);
        return rt::join(std::views::keys(sight.buttons), " ");
    }

    Table variant;
    Dice dice{chosenSeed()};
    Monkey monkey{*this, dice};
};

TEST_F(MonkeyTest, BreaksNothingInAnHourWithASingleGame)
{
    run("playGameBtn", {});
}

TEST_F(MonkeyTest, BreaksNothingInAnHourWithThePicker)
{
    build.description["mod"] = "multi";
    run("btn_loadgame_game", {"updater", "page_1", "page_2", "inGameAd"});
}

} // namespace
} // namespace test
