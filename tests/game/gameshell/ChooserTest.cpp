#include "ShellTest.h"

#include "runtime/display/Stage.h"
#include "runtime/media/PictureCache.h"

namespace test {
namespace {

struct Chooser : ShellTest
{
    static std::string button(int level) { return "levelButton" + std::to_string(level); }

    void expectPage(int page)
    {
        EXPECT_TRUE(isShown(button(page * 10))) << "page " << page;
        EXPECT_EQ(frameOf("bg"), page);
    }

    int starsOf(int level) const
    {
        return std::ranges::count_if(std::array{"/star1", "/star2", "/star3"},
                                     [&](const char* star) { return isShown(button(level) + star); });
    }
};

TEST_F(Chooser, OpensOnThePageOfTheLevelAfterTheLastOneStarted)
{
    const std::pair<rt::Value, int> cases[] = {{{}, 1},   {9, 1},  {10, 2},    {149, 15},   {150, 16},
                                               {160, 16}, {-5, 1}, {9999, 16}, {1e300, 16}, {"seven", 1}};
    startGame();
    for (const auto& [lastLevel, page] : cases) {
        SCOPED_TRACE(lastLevel.toString());
        store().set("lastLevel", lastLevel);
        click("playGameBtn");
        expectPage(page);
        click("homeBtn");
    }
    EXPECT_EQ(saved("lastLevel"), "1");
}

TEST_F(Chooser, ButtonsShowTheirStateNumberAndStars)
{
    startGame({{"levelunlocked", 25},
               {"lastLevel", 24},
               {"earnedStars21", 1},
               {"earnedStars22", 3},
               {"earnedStars23", 4},
               {"earnedStars24", "2"},
               {"earnedStars26", 2}});
    click("playGameBtn");

    struct Case
    {
        int level, frame;
        double scale, alpha;
        std::string label;
        int stars;
    };
    const Case cases[] = {{21, 2, 0.75, 1, "textBox2", 1}, {22, 2, 0.75, 1, "textBox2", 3},
                          {23, 2, 0.75, 1, "textBox2", 0}, {24, 2, 0.75, 1, "textBox2", 0},
                          {25, 1, 1.3, 1, "textBox1", 0},  {26, 3, 0.6, 0.6, "", 2}};
    for (const Case& expected : cases) {
        const std::string name = button(expected.level);
        SCOPED_TRACE(name);
        EXPECT_EQ(frameOf(name), expected.frame);
        EXPECT_EQ(shown(name).scaleX(), expected.scale);
        EXPECT_EQ(shown(name).alpha(), expected.alpha);
        EXPECT_EQ(shown(name).handCursor(), expected.level <= 25);
        EXPECT_EQ(starsOf(expected.level), expected.stars);
        for (const std::string label : {"textBox1", "textBox2"})
            EXPECT_EQ(isShown(name + "/" + label), label == expected.label);
        if (!expected.label.empty()) {
            EXPECT_EQ(textOf(name + "/" + expected.label), std::to_string(expected.level));
        }
    }
}

TEST_F(Chooser, OnlyOpenLevelsStart)
{
    startGame({{"levelunlocked", 4}});
    click("playGameBtn");
    takeHostCalls();
    sounds.clear();

    click(button(5));
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_THAT(takeHostCalls(), IsEmpty());

    click(button(3));
    EXPECT_THAT(takeHostCalls(), ElementsAre("reportGameState(playing)"));
    EXPECT_EQ(player.controller().level, 3);
    EXPECT_EQ(saved("lastLevel"), "3");
    EXPECT_EQ(played(CLICK_SOUND).size(), 1u);
}

TEST_F(Chooser, PagesWrapAndNonsenseProgressIsBroughtIntoRange)
{
    startGame();
    for (const rt::Value& unlocked : {rt::Value(0), rt::Value("all"), rt::Value(-3)}) {
        store().set("levelunlocked", unlocked);
        click("playGameBtn");
        EXPECT_EQ(saved("levelunlocked"), "1");
        EXPECT_EQ(frameOf(button(1)), 1);
        click("homeBtn");
    }

    store().set("levelunlocked", 9999);
    click("playGameBtn");
    EXPECT_EQ(frameOf(button(1)), 2);
    click("prevLoc");
    expectPage(16);
    EXPECT_EQ(frameOf(button(160)), 2);
    click("nextLoc");
    expectPage(1);
    click("nextBTN");
    expectPage(2);
}

TEST_F(Chooser, OnlyTheLocationShownIsHeldDecoded)
{
    constexpr rt::Size WINDOW{2048, 1200};
    constexpr std::size_t BACKGROUND_BYTES = 2048 * 1200 * 4;
    startGame();
    resizeWindow(WINDOW);
    click("playGameBtn");
    rt::stage().snapshot();
    const std::size_t onFirstPage = rt::pictureCache().bytes();
    for (int page = 2; page <= 16; ++page) {
        click("nextLoc");
        rt::stage().snapshot();
        EXPECT_LT(rt::pictureCache().bytes(), onFirstPage + BACKGROUND_BYTES / 2) << "page " << page;
    }
}

} // namespace
} // namespace test
