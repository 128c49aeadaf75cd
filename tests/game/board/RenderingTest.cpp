/*
 * Paints the board through the stage and checks the outcome in pixels, repainted areas and the
 * state of shown nodes. The tests start a level, lay out pieces or play, let time pass, and then
 * compare. Some keep a picture up to date from the stage's damage and measure it or set it against
 * a full drawing, others read single pixels of a snapshot. Damage that one repaint takes is gone
 * for the next, so the order of advancing and repainting matters.
 */
#include "BoardFixture.h"
#include "runtime/base/Budgets.h"
#include "runtime/display/Stage.h"
#include "runtime/media/PixelBudget.h"

#include <map>
#include <set>

namespace test {
namespace {

/// A window that, like a real one, repaints only what the stage says has changed.
class PatchedWindow
{
public:
    /// Gives the number of pixels that were repainted.
    double repaint()
    {
        // Areas that overlap would count once each, so this is the painting done, not the share of
        // the window covered.
        double painted = 0;
        const auto canvas = pixels_.surface().paint();
        for (const rt::Rect& area : rt::stage().takeDamage()) {
            rt::stage().render(*canvas, area);
            painted += area.width * area.height;
        }
        return painted;
    }

    bool shows(const rt::Bitmap& other) const
    {
        return std::ranges::equal(pixels_.surface().pixels(), other.surface().pixels());
    }

private:
    // Starts as a full picture, so a later difference can come only from a change that repaint()
    // missed or drew differently.
    rt::Bitmap pixels_ = rt::stage().snapshot();
};

struct Rendering : BoardFixture
{
    /// The window with the board bitmap drawn from nothing, as it is when it comes onto the stage.
    rt::Bitmap drawnAfresh()
    {
        rt::Container& renderer = controller().renderer();
        // The copied pointer keeps the view alive while it has no parent, and index 2 restores its
        // place among its siblings, so the painting order stays the same.
        const auto view = renderer.children()[2];
        view->removeFromParent();
        renderer.addChildAt(view, 2);
        return rt::stage().snapshot();
    }
};

TEST_F(Rendering, RepaintingOnlyTheChangesLeavesNoTraces)
{
    start(DEAD);
    for (const rt::Size size : {rt::Size{1024, 600}, rt::Size{1301, 777}}) {
        resizeWindow(size);
        layOut({"AAAAAC", "BEFDEI", "BHIGHI", "BGCABI", "DEFDEI"});
        // Made after the layout and before the drag, so what the drag changes reaches it only
        // through repaint().
        PatchedWindow window;
        player.drag({1, 1}, {2, 1});
        // The counts add up: the pictures are compared 3, 12, 26 and 96 frames after the drag.
        for (const int frames : {3, 9, 14, 70}) {
            for (int frame = 0; frame < frames; ++frame) {
                advanceFrames(1);
                window.repaint();
            }
            EXPECT_TRUE(window.shows(drawnAfresh())) << size.width << " after " << frames;
        }
        player.awaitRest();
    }
}

TEST_F(Rendering, ThePiecesAreRenderedWithTheBoardAndAgainOnlyForAnotherDensity)
{
    start(DEAD);
    const game::BoardArt& art = controller().renderer().art();
    // The frames that hold art before the board is first painted.
    std::map<int, rt::Bitmap> pieces;
    // Frame numbers begin at 1, so the bitmap at index 0 gets key 1. A bitmap with no used area is
    // left out.
    for (std::size_t index = 0; index < art.pieces().size(); ++index)
        if (!art.pieces()[index].usedArea().empty())
            pieces.emplace(static_cast<int>(index) + 1, art.pieces()[index]);
    const auto sameAsBefore = [&] {
        return std::ranges::all_of(pieces, [&](const auto& piece) { return art.piece(piece.first) == piece.second; });
    };

    // Painting draws only frames that were there, and makes none anew.
    advanceFrames(1);
    rt::stage().snapshot();
    // Without drawn pieces the loop below would pass without checking anything.
    ASSERT_GT(drawn().pieces.size(), 5u);
    for (const game::BoardFrame::Piece& piece : drawn().pieces)
        EXPECT_TRUE(pieces.contains(piece.frame)) << "frame " << piece.frame;
    EXPECT_TRUE(sameAsBefore());

    // Another level, and a window of another shape but the same density, keep the very same pixels.
    player.winLevel();
    click("continueBtn");
    advanceFrames(2);
    resizeWindow({1100, 600});
    rt::stage().snapshot();
    EXPECT_TRUE(sameAsBefore());

    // Twice 1024 by 600 in both directions, hence the density of 2 by 2 expected below.
    resizeWindow({2048, 1200});
    rt::stage().snapshot();
    EXPECT_FALSE(sameAsBefore());
    EXPECT_EQ(art.piece(pieces.begin()->first).density(), (rt::Point{2, 2}));
}

TEST_F(Rendering, AStillBoardRepaintsNothingAndAHintLittle)
{
    start(ONE_MOVE);
    advance(1s);
    PatchedWindow window;
    // Uses up the damage left from the start, so that the next call measures the still second
    // alone.
    window.repaint();
    advance(1s);
    EXPECT_EQ(window.repaint(), 0);

    advance(10s);
    window.repaint();
    advanceFrames(1);
    // One frame of the hint must repaint more than a cell of 80 by 80 (6400 pixels) but less than
    // 48400.
    EXPECT_THAT(window.repaint(), testing::AllOf(testing::Gt(80 * 80), testing::Lt(220 * 220)));
}

TEST_F(Rendering, EachCellShowsItsOwnPiece)
{
    start(DEAD);
    advanceFrames(1);
    const rt::Bitmap window = rt::stage().snapshot();
    const auto colourOf = [&](game::Cell cell) { return window.pixel(player.pointOf(cell)); };
    std::set<std::uint32_t> colours;
    // Six cells giving six colours means that no two of them look alike.
    for (const game::Cell cell : game::settings::centred(3, 2).cells()) {
        EXPECT_EQ(colourOf(cell), colourOf(cell + game::Cell{3, 3}));
        colours.insert(colourOf(cell));
    }
    EXPECT_EQ(colours.size(), 6u);
}

TEST_F(Rendering, AWindowPastWhatTheBudgetClaimsShowsTheLevelWholeOnlyCoarser)
{
    start(DEAD);
    advanceFrames(1);
    const rt::Bitmap design = rt::stage().snapshot();
    constexpr double SCALE = 5;
    resizeWindow({1024 * SCALE, 600 * SCALE});
    advanceFrames(1);
    const rt::Bitmap largest = rt::stage().snapshot();
    EXPECT_LE(rt::pixels::held(), rt::budget::PIXEL_BYTES + (1 << 20));

    // Every part of the screen shows what it shows in the design's window, give or take the detail.
    int alike = 0;
    int all = 0;
    for (double y = 5; y < 600; y += 10) {
        for (double x = 5; x < 1024; x += 10, ++all) {
            const std::uint32_t wanted = design.pixel({x, y});
            const std::uint32_t got = largest.pixel({x * SCALE, y * SCALE});
            const auto near = [&](int shift) {
                // The cast to int lets the difference of two channels go below zero instead of
                // wrapping round.
                const auto channel = [shift](std::uint32_t colour) { return static_cast<int>(colour >> shift & 0xFF); };
                return std::abs(channel(wanted) - channel(got)) < 40;
            };
            alike += near(0) && near(8) && near(16) ? 1 : 0;
        }
    }
    // More than 95 in 100 samples must agree: of 60 rows by 102 columns, 6120 points, at least
    // 5815.
    EXPECT_GT(alike * 20, all * 19);
}

TEST_F(Rendering, PaintingDoesNotChangeThePlay)
{
    const auto outcome = [&](bool painted) {
        startAtLevel(2);
        for (int turn = 0; turn < 3; ++turn) {
            BoardPlayer(*this).takeTurn();
            if (painted)
                rt::stage().snapshot();
        }
        // The random number drawn last would differ if painting had used up any, even where the
        // layouts agree.
        return std::pair(layout(), rt::random());
    };
    EXPECT_EQ(outcome(true), outcome(false));
}

TEST_F(Rendering, TheLevelSetsItsLocationPanelAndGauge)
{
    startAtLevel(120);
    EXPECT_EQ(shown<rt::Clip>("levelBackground").currentFrame(), 12);
    EXPECT_EQ(shown("backing").bounds(), (rt::Rect{302, 10, 416, 574}));

    // The target of level 120 is 127200, and 31800 is a quarter of it. Starting 1400 lower, at
    // 0.239, is still within the tolerance. 200'000 is past the target, where the gauge stops at
    // 1.
    for (const auto& [points, fill] : {std::pair(31800 - 1400, 0.25), std::pair(200'000, 1.0)}) {
        layOut({"MBCAB", "DEFDE", "GHIGH", "ABCAB", "DEFDE", "GHIGH", "ABCAM"});
        controller().scoring().levelPoints = points;
        click(player.pointOf({0, 0}));
        advance(550ms);
        EXPECT_NEAR(shown("fuelClip/clip").scaleY(), fill, 0.05);
        player.awaitRest();
    }
}

TEST_F(Rendering, TheHelpOfLevelOneHoldsBackPressesUntilItGoes)
{
    startAtLevel(1);
    advance(900ms);
    EXPECT_EQ(shown("firstPlayHelp").y(), -300);
    press(player.pointOf({0, 0}));
    EXPECT_FALSE(isShown("firstHighlight"));
    advance(900ms);
    EXPECT_EQ(shown("firstPlayHelp").y(), 300);
    advance(6800ms);
    EXPECT_TRUE(isShown("firstPlayHelp"));
    advance(200ms);
    EXPECT_FALSE(isShown("firstPlayHelp"));

    click("homeBtn");
    click("backToMenuMsg/yes");
    openLevel(1);
    advance(3s);
    click("firstPlayHelp");
    EXPECT_FALSE(isShown("firstPlayHelp"));
    // The ten seconds before a hint run from the click that closed the help: 12.9 seconds after
    // the level opened there is still none.
    advance(9900ms);
    EXPECT_FALSE(controller().displayAvailableMove);
    advance(100ms);
    EXPECT_TRUE(controller().displayAvailableMove);
}

} // namespace
} // namespace test
