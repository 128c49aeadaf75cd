/*
 * Drives the level chooser as a player would, through clicks on named nodes, and checks pages,
 * buttons, saved values and where things are drawn. Progress is written to the store first, and
 * clicking playGameBtn then opens the chooser on it, so a changed value needs a way back to the
 * menu before it shows. The geometric helpers work in stage coordinates and follow visible nodes
 * only, which lets the tests compare pads, controls and click points directly. A page holds ten
 * levels, and there are 16 pages.
 */
#include "ShellTest.h"

#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/media/PictureCache.h"

#include <set>
#include <sstream>

namespace test {
namespace {

struct Chooser : ShellTest
{
    static std::string button(int level) { return "levelButton" + std::to_string(level); }

    void expectPage(int page)
    {
        // The last level of a page is ten times the page number, so its button is on no other
        // page.
        EXPECT_TRUE(isShown(button(page * 10))) << "page " << page;
        EXPECT_EQ(frameOf("bg"), page);
    }

    int starsOf(int level) const
    {
        return std::ranges::count_if(std::array{"/star1", "/star2", "/star3"},
                                     [&](const char* star) { return isShown(button(level) + star); });
    }

    /// From the main menu to the page of `level`, with the levels before `unlocked` completed, each with three stars.
    void openOn(int level, int unlocked)
    {
        // Integer division finds the first level of the page: both 21 and 30 give 21. Only the
        // stars of that page's ten levels are written.
        const int first = (level - 1) / 10 * 10 + 1;
        for (int other = first; other < first + 10; ++other)
            store().set("earnedStars" + std::to_string(other), other < unlocked ? 3 : 0);
        store().set("levelunlocked", unlocked);
        // The chooser opens on the page of the level after lastLevel, so the level just before the
        // page is stored. For the first page that would be 0, and 1 is stored instead, which opens
        // the same page.
        store().set("lastLevel", std::max(1, first - 1));
        click("playGameBtn");
    }

    /// From the chooser or a level, answering the question that a level asks.
    void backToMenu()
    {
        click("homeBtn");
        // Only a level asks. From the chooser the first click is already enough.
        if (isShown("backToMenuMsg"))
            click("backToMenuMsg/yes");
    }

    static rt::Rect onStage(const rt::Node& node) { return node.stageTransform().map(node.localBounds()); }
    static std::string describe(const rt::Rect& area)
    {
        return (std::ostringstream() << area.x << " " << area.y << " to " << area.right() << " " << area.bottom())
            .str();
    }

    /// What a node shows, on the stage: its pictures and texts that are shown, not the clear boxes that take clicks.
    static rt::Rect drawnBounds(const rt::Node& node)
    {
        if (!node.visible())
            return {};
        // Pictures and texts end the descent, and a container adds only what its children draw.
        if (dynamic_cast<const rt::Picture*>(&node) || dynamic_cast<const rt::TextField*>(&node))
            return onStage(node);
        rt::Rect all;
        if (const auto* container = dynamic_cast<const rt::Container*>(&node))
            for (const auto& child : container->children())
                all = all.united(drawnBounds(*child));
        return all;
    }

    /// Where a node comes in the painting: its place and its ancestors' places among their siblings, from the stage
    /// down. Of two nodes, the one with the greater order is drawn over the other.
    static std::vector<std::ptrdiff_t> paintOrder(const rt::Node& node)
    {
        std::vector<std::ptrdiff_t> places;
        for (const rt::Node* at = &node; at->parent() != nullptr; at = at->parent()) {
            const auto& siblings = at->parent()->children();
            const auto place = std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling.get() == at; });
            // Each place goes in at the front, so the list begins next to the stage. Vectors
            // compare element by element, so a parent comes before its children and siblings
            // follow their order. The stage itself has no parent and adds nothing.
            places.insert(places.begin(), place - siblings.begin());
        }
        return places;
    }

    /// No pad of the page that is drawn over an open pad reaches that pad's picture.
    void expectOpenPadsUncovered(int page) const
    {
        constexpr int LOCKED = 3;
        for (int level = page * 10 - 9; level <= page * 10; ++level) {
            if (frameOf(button(level)) == LOCKED)
                continue;
            const rt::Rect picture = drawnBounds(shown(button(level) + "/planet"));
            const auto order = paintOrder(shown(button(level)));
            for (int above = page * 10 - 9; above <= page * 10; ++above) {
                // This skips the pads painted earlier and also the pad itself, whose order is
                // equal. Locked pads painted later are still checked, since they too can hide an
                // open one.
                if (paintOrder(shown(button(above))) <= order)
                    continue;
                const rt::Rect covered = drawnBounds(shown(button(above))).intersected(picture);
                EXPECT_TRUE(covered.empty())
                    << button(above) << " covers " << describe(covered) << " of the picture of " << button(level);
            }
        }
    }

    /// Points just inside the corners of an area.
    static std::array<rt::Point, 4> cornersOf(const rt::Rect& area)
    {
        // One unit inwards, so that no point lies on the edge itself.
        const rt::Rect inside = area.grown(-1);
        return {{{inside.x, inside.y},
                 {inside.right(), inside.y},
                 {inside.x, inside.bottom()},
                 {inside.right(), inside.bottom()}}};
    }
};

TEST_F(Chooser, OpensOnThePageOfTheLevelAfterTheLastOneStarted)
{
    // Stored 10 means that level 11 is next, on page 2. After 160 there is no next level, so page
    // 16 stays, as it does for far larger numbers. An empty value, a negative number and a word
    // all lead to page 1.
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
    // The last case stored a word, and the chooser has replaced it with 1.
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
    // With 25 unlocked, lower levels use frame 2, level 25 itself frame 1 and higher ones frame 3.
    // The stored 4 and the text "2" show no stars at all, while the locked level 26 still shows
    // its two. Its empty label means that neither number box is shown.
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
    // Opening the chooser has already caused calls and sounds. They are cleared so that the checks
    // below see only what the button clicks cause.
    takeHostCalls();
    sounds.clear();

    click(button(5));
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_THAT(takeHostCalls(), IsEmpty());

    // Level 3 lies below the unlocked 4, so a level already completed can be started again.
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
        // The corrected value is written back to the store, not just used for the display.
        EXPECT_EQ(saved("levelunlocked"), "1");
        EXPECT_EQ(frameOf(button(1)), 1);
        click("homeBtn");
    }

    store().set("levelunlocked", 9999);
    click("playGameBtn");
    EXPECT_EQ(frameOf(button(1)), 2);
    // Going back from page 1 leads to page 16, and going on from there leads to page 1 again.
    click("prevLoc");
    expectPage(16);
    EXPECT_EQ(frameOf(button(160)), 2);
    click("nextLoc");
    expectPage(1);
    click("nextBTN");
    expectPage(2);
}

/// Each page with each of its levels current, and with all completed.
TEST_F(Chooser, OpenPadsKeepClearOfThePageControlsAndOfOtherPadsAndTakeClicksAllOverThem)
{
    // One more than the last level, 160, so that no level is current and none is locked.
    constexpr int ALL_COMPLETED = 161;
    const std::array<std::string, 3> controls{"prevLoc", "nextLoc", "nextBTN"};
    startGame();
    for (int page = 1; page <= 16; ++page) {
        std::array<std::pair<double, int>, 3> nearest;
        // Any real distance is smaller than infinity, so the first pad measured replaces these
        // entries.
        nearest.fill({INFINITY, 0});
        for (int level = page * 10 - 9; level <= page * 10; ++level) {
            for (const int unlocked : {level, ALL_COMPLETED}) {
                SCOPED_TRACE(testing::Message() << "level " << level << ", unlocked " << unlocked);
                openOn(level, unlocked);
                const rt::Rect pad = drawnBounds(shown(button(level)));
                SCOPED_TRACE("drawn over " + describe(pad));
                // The part of the pad inside the window equals the whole pad only if nothing of it
                // sticks out.
                EXPECT_EQ(rt::Rect(0, 0, 1024, 600).intersected(pad), pad);
                expectOpenPadsUncovered(page);
                for (std::size_t index = 0; index < controls.size(); ++index) {
                    const rt::Rect area = onStage(shown(controls[index]));
                    EXPECT_TRUE(pad.intersected(area).empty()) << controls[index] << " at " << describe(area);
                    const rt::Point offset{pad.center().x - area.center().x, pad.center().y - area.center().y};
                    // Pairs compare by distance first, so each control ends up with its closest
                    // level; at equal distances the lower level is kept.
                    nearest[index] = std::min(nearest[index], {std::hypot(offset.x, offset.y), level});
                }
                backToMenu();
            }
        }

        // One level may be the closest to several controls, and the set has it clicked just once.
        // Clicking the corners only of these pads keeps the number of reopened pages small.
        std::set<int> nearControls;
        for (const auto& [distance, level] : nearest)
            nearControls.insert(level);
        for (const int level : nearControls) {
            for (const int unlocked : {level, ALL_COMPLETED}) {
                openOn(level, unlocked);
                for (const rt::Point corner : cornersOf(drawnBounds(shown(button(level))))) {
                    SCOPED_TRACE(testing::Message() << "level " << level << ", unlocked " << unlocked << ", at "
                                                    << corner.x << " " << corner.y);
                    click(corner);
                    // A click that reached the pad has left the chooser for the level, so the
                    // button is gone and the level is saved as the last one. A page control in the
                    // way would give neither.
                    EXPECT_FALSE(isShown(button(level)));
                    EXPECT_EQ(saved("lastLevel"), std::to_string(level));
                    backToMenu();
                    // The click closed the chooser, so it is opened again for the next corner. The
                    // call after the loop leaves the one opened last.
                    openOn(level, unlocked);
                }
                backToMenu();
            }
        }
    }
}

TEST_F(Chooser, TheArrowsTakeClicksAllOverTheirAreaWhileTheyPopIn)
{
    startGame();
    click("playGameBtn");
    int page = 1;
    for (const auto& [arrow, step] : {std::pair{"nextLoc", 1}, std::pair{"prevLoc", -1}}) {
        const rt::Rect area = onStage(shown(arrow));
        EXPECT_EQ(area.width, 130);
        EXPECT_EQ(area.height, 230);
        for (const rt::Point corner : cornersOf(area)) {
            // The picture still has no width when the click comes, so only the arrow's own area
            // can take it. No time may pass between a page turn and this check.
            ASSERT_EQ(shown(std::string(arrow) + "/picture").scaleX(), 0);
            click(corner);
            // Adding 15 before the remainder keeps pages within 1 to 16: from 16 forward, 32 % 16
            // + 1 gives 1, and from 1 back, 15 % 16 + 1 gives 16.
            page = (page + step + 15) % 16 + 1;
            expectPage(page);
        }
    }
}

TEST_F(Chooser, OnlyTheLocationShownIsHeldDecoded)
{
    constexpr rt::Size WINDOW{2048, 1200};
    constexpr std::size_t BACKGROUND_BYTES = 2048 * 1200 * 4;
    startGame();
    resizeWindow(WINDOW);
    click("playGameBtn");
    // Painting comes before measuring, so that the pictures this page needs are in the cache and
    // the first count is a fair base.
    rt::stage().snapshot();
    const std::size_t onFirstPage = rt::pictureCache().bytes();
    for (int page = 2; page <= 16; ++page) {
        click("nextLoc");
        rt::stage().snapshot();
        // A full background takes 9830400 bytes here. Half of that allows for differences between
        // pages, but not for an earlier background kept as well.
        EXPECT_LT(rt::pictureCache().bytes(), onFirstPage + BACKGROUND_BYTES / 2) << "page " << page;
    }
}

} // namespace
} // namespace test
