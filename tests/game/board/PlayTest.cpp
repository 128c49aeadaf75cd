/*
 * Checks swaps, scoring and hints frame by frame on boards laid out for each case. A swap is
 * tested for runs in its fifth frame; runs are cleared, the refill comes six frames later and is
 * tested after six more, until no run is left and play goes on. After ten idle seconds the game
 * looks for a move, and either shows a hint or removes the bottom row. New gems are recoloured
 * wherever a chance run would spoil the result.
 */
#include "BoardFixture.h"

#include <limits>

namespace test {
namespace {

using game::Cell;
using testing::ElementsAre;
using testing::IsEmpty;

using Swaps = BoardFixture;
using Points = BoardFixture;
using Hints = BoardFixture;

TEST_F(Swaps, OneWithoutARunIsTestedInTheFifthFrameAndUndoneAfterTheEleventh)
{
    start(DEAD);
    // The release is far off, but a swap reaches just one cell each way: from (2, 3) towards (5,
    // 0) that is (3, 2), a diagonal neighbour.
    player.drag({2, 3}, {5, 0});
    EXPECT_EQ(layout(), (Layout{"ABCABC", "DEFDEF", "GHICHI", "ABGABC", "DEFDEF"}));
    EXPECT_EQ(framesUntil(GS_SWAP_BACK), 5);
    EXPECT_EQ(layout(), DEAD);

    // A drag while the swap is being undone is ignored, so one swap is counted and one slide is
    // heard. The undoing takes 6 frames after the first 5, eleven in all.
    player.drag({0, 0}, {1, 0});
    EXPECT_EQ(framesUntil(GS_PLAYING), 6);
    player.awaitRest();
    EXPECT_EQ(layout(), DEAD);
    EXPECT_EQ(store().get("achievement11"), rt::Value(1));
    EXPECT_EQ(played("slide.wav").size(), 1u);
}

TEST_F(Swaps, AnyRunOnTheBoardLetsOneStand)
{
    start({"ABCABC", "DEFDEF", "GHIGHI", "ABCABC", "DDDFEF"});
    // A run that is simply laid out stays where it is, because only a swap or a refill starts a
    // match test.
    advanceFrames(30);
    EXPECT_EQ(scoreText(), "0");
    // The swapped gems form no run themselves. The three D in the bottom row are enough to keep
    // the swap.
    swap({0, 0}, {1, 0});
    EXPECT_EQ(layout(), (Layout{"BACABC", "DEFDEF", "GHIGHI", "ABCABC", "xxxFEF"}));
    EXPECT_EQ(scoreText(), "990");
}

TEST_F(Swaps, HighlightsFollowTheDrag)
{
    start(DEAD);
    const auto cornerOf = [&](std::string_view name) { return rt::Point{shown(name).x(), shown(name).y()}; };
    // The board spans x from 272 to 752 and starts at y = 100. Points on this outer edge belong to
    // no cell.
    for (const rt::Point outline : {rt::Point{272, 140}, rt::Point{300, 100}, rt::Point{752, 140}}) {
        press(outline);
        EXPECT_FALSE(isShown("firstHighlight"));
    }

    // A corner shared by four cells belongs to the one to its right and below, here (1, 1).
    press({352, 180});
    EXPECT_EQ(cornerOf("firstHighlight"), (rt::Point{352, 180}));
    // The pointer is columns away, but the second highlight stops at the neighbour (2, 0), whose
    // corner is 272 + 2 * 80 = 432.
    moveTo({700, 110});
    EXPECT_EQ(cornerOf("secondHighlight"), (rt::Point{432, 100}));
    // Off the board the last highlight stays; back in the first cell it goes.
    moveTo({100, 300});
    EXPECT_EQ(cornerOf("secondHighlight"), (rt::Point{432, 100}));
    moveTo({360, 200});
    EXPECT_FALSE(isShown("secondHighlight"));
}

TEST_F(Swaps, ADragThatEndsAnywhereElseIsCancelled)
{
    start(ONE_MOVE);
    // In its own cell, beside the board, on the home button and outside the window.
    for (const rt::Point end : {player.pointOf({2, 1}), rt::Point{432, 50}, rt::Point{162, 50}, rt::Point{432, -40}}) {
        // Raised so that the fall back to 1 can be seen.
        controller().scoring().scoreMultiplier = 5;
        press(player.pointOf({2, 1}));
        moveTo(player.pointOf({2, 0}));
        release(end);
        EXPECT_FALSE(isShown("firstHighlight") || isShown("secondHighlight"));
        EXPECT_EQ(controller().scoring().scoreMultiplier, 1);

        // A release without a press of its own must not complete the cancelled swap.
        release(player.pointOf({2, 0}));
        EXPECT_EQ(state(), GS_PLAYING);
        EXPECT_EQ(layout(), ONE_MOVE);
    }
}

TEST_F(Points, RunsScoreByTheirLengthAndTheirOrder)
{
    start({"AAAAAC", "BEFDEI", "BHIGHI", "BGCABI", "DEFDEI"});
    swap({1, 1}, {2, 1});

    // 2750, then 990 twice and 1760 three times.
    EXPECT_EQ(scoreText(), "10,010");
    EXPECT_EQ(shown<rt::TextField>("HUD/textBox").text(), "Good work!");
    EXPECT_EQ(played("banner.wav").size(), 1u);
    EXPECT_EQ(played("powerUp.wav").size(), 2u);
    std::vector<Cell> powerUps;
    for (const auto& piece : controller().board.objectArray)
        if (piece->isPowerUp())
            powerUps.push_back(piece->cell());
    // The runs of five and four each leave a power-up somewhere in their own cells, and the run of
    // three leaves none.
    EXPECT_THAT(powerUps, ElementsAre(testing::FieldsAre(testing::Lt(5), 0), testing::FieldsAre(5, testing::Gt(0))));

    advanceFrames(1);
    // The runs hold 5 + 3 + 4 = 12 gems, with 20 particles each.
    EXPECT_EQ(drawn().particles.size(), 12u * 20);
    // The newest label comes first. Each starts at the centre of its run's second cell and is half
    // a pixel higher after a frame: for the last column, x = 5 * 80 + 40 = 440 and y = 2 * 80 + 40
    // - 0.5 = 199.5.
    EXPECT_THAT(drawn().labels,
                ElementsAre(testing::FieldsAre(440, 199.5, "5,280", 59), testing::FieldsAre(40, 199.5, "1,980", 59),
                            testing::FieldsAre(120, 39.5, "2,750", 59)));
    player.awaitRest();
}

TEST_F(Points, TheRefillComesSixFramesAfterARunAndIsTestedSixLater)
{
    start(ONE_MOVE);
    swap({2, 1}, {2, 0});
    advanceFrames(5);
    EXPECT_EQ(controller().board.objectArray.size(), 27u);
    advanceFrames(1);
    ASSERT_EQ(controller().board.objectArray.size(), 30u);

    // Three different colours make no run, so the test of the refill ends the turn.
    recolourNewest({0, 1, 2});
    EXPECT_EQ(framesUntil(GS_PLAYING), 6);
}

TEST_F(Points, PraiseFromTheThirdRunAndALongChainPutsTheHintOff)
{
    start(ONE_MOVE);
    const std::vector<std::pair<int, std::string>> cases{
        {2, ""},       {3, "Good work!"}, {4, "Nice turn!"}, {5, "Amazing!"}, {6, "So awesome!"},
        {7, "Crazy!"}, {8, "Holy Gem!"},  {9, ""},
    };
    for (const auto& [multiplier, praise] : cases) {
        layOut(ONE_MOVE);
        player.drag({2, 1}, {2, 0});
        // Set between the drag and the match test in the fifth frame, so that the run meets
        // exactly this multiplier.
        controller().scoring().scoreMultiplier = multiplier;
        advanceFrames(5);
        EXPECT_EQ(played("banner.wav").size(), praise.empty() ? 0u : 1u) << multiplier;
        if (!praise.empty()) {
            EXPECT_EQ(shown<rt::TextField>("HUD/textBox").text(), praise);
        }

        // Nothing else may restart the countdown: the new gems make no run, and the power-up is always a move.
        advanceFrames(6);
        recolourNewest({0, 1, 2});
        // Ten seconds from the press, which began the countdown, and not yet from the run five frames later.
        advance(9750ms);
        // Praise for a multiplier of 4 to 8 restarts the countdown, so no hint shows yet. At 3
        // there is praise, but the hint still comes on time.
        EXPECT_EQ(controller().displayAvailableMove, multiplier < 4 || multiplier > 8) << multiplier;
    }
}

TEST_F(Points, PowerUpsSetEachOtherOffAndEveryGemScoresOnce)
{
    start({"ABCABC", "DMFDNM", "GHIGHI", "ABCAOC", "PEFDEF"}, {{"achievement14", 98}});
    controller().scoring().scoreMultiplier = 4;
    // The row power-up clears its row and sets off the column one at (4, 1), which reaches the
    // ring one at (4, 3). Their areas overlap, yet the 12 gems count once each: 12 * 350 = 4200.
    press(player.pointOf({1, 1}));

    EXPECT_EQ(layout(), (Layout{"ABCAxC", "xxxxxx", "GHIxxx", "ABCxxx", "PEFxxx"}));
    EXPECT_EQ(scoreText(), "4,200");
    EXPECT_EQ(controller().scoring().scoreMultiplier, 4);
    EXPECT_EQ(played("powerUp_activated.wav").size(), 4u);
    EXPECT_EQ(store().get("achievement14"), rt::Value(101));
    EXPECT_TRUE(store().get("boomerType4").isTrue());
    EXPECT_THAT(takeMedals(), ElementsAre(12, 14));

    player.awaitRest();
    layOut({"ABCABC", "DEFDEF", "GHIGHI", "ABCABC", "PEFDEF"});
    // The first press set off M, N and O. Medal 13 comes when P, the remaining kind, goes off as
    // well.
    press(player.pointOf({0, 4}));
    EXPECT_THAT(takeMedals(), ElementsAre(13));
}

TEST_F(Points, TheScoreShrinksToFitAndStopsAtItsLargestValue)
{
    start(DEAD, {{"achievement11", 3999}});
    struct Case
    {
        int before;
        std::string text;
        double size;
        std::vector<int> medals;
    };
    // The run adds 990: the first score ends one below eight digits, the second reaches them, and
    // the third would pass the largest int and stops there instead.
    for (const Case& expected : {Case{9'999'009, "9,999,999", 34, {11}}, Case{9'999'010, "10,000,000", 31, {16}},
                                 Case{std::numeric_limits<int>::max() - 1, "2,147,483,647", 25, {}}}) {
        layOut(ONE_MOVE);
        controller().scoring().score = expected.before;
        swap({2, 1}, {2, 0});
        EXPECT_EQ(scoreText(), expected.text);
        EXPECT_EQ(shown<rt::TextField>("HUD/scoreTextBox").format().size, expected.size);
        EXPECT_EQ(takeMedals(), expected.medals);
        controller().scoring().score = 0;
        player.awaitRest();
    }
    // The first swap reaches 4000 and earns medal 11. The two later swaps leave the counter there.
    EXPECT_EQ(store().get("achievement11"), rt::Value(4000));
}

TEST_F(Hints, APieceSparklesFromTenIdleSecondsUntilTheNextPress)
{
    start(ONE_MOVE);
    advance(5s);
    // A press that moves nothing still restarts the countdown, so 14.9 seconds after the start
    // there is no hint.
    click(player.pointOf({5, 0}));
    advance(9900ms);
    EXPECT_FALSE(controller().displayAvailableMove);

    advance(1100ms);
    // The hint points at the power-up in the bottom left corner, although a swap in the top row
    // would make a run.
    EXPECT_EQ(controller().highlightObject.get()->cell(), (Cell{0, 4}));
    ASSERT_THAT(drawn().particles, testing::Not(IsEmpty()));
    EXPECT_TRUE(controller().board.findItemAtLoc({0, 4})->animating);

    click(player.pointOf({5, 0}));
    // Sparks that are already out still need these frames to fade.
    advanceFrames(30);
    EXPECT_THAT(drawn().particles, IsEmpty());
}

TEST_F(Hints, TheHintSparklesInAQuarterOfTheFramesRatherThanInEach)
{
    start(ONE_MOVE);
    advance(10s);
    ASSERT_TRUE(controller().displayAvailableMove);
    // A spark fades in some thirty frames, so about seven show at once: one in every frame would make thirty.
    advanceFrames(30);
    double shown = 0;
    constexpr int FRAMES = 300;
    for (int frame = 0; frame < FRAMES; ++frame) {
        advanceFrames(1);
        shown += static_cast<double>(drawn().particles.size()) / FRAMES;
    }
    // The average over 300 frames evens out chance, and the bounds leave room around 30 / 4 = 7.5
    // while ruling out 30.
    EXPECT_THAT(shown, testing::AllOf(testing::Gt(4), testing::Lt(11)));
}

TEST_F(Hints, ABoardWithoutAMoveLosesItsBottomRowAndAnOpenDrag)
{
    start(DEAD);
    // The drag is still open when the row goes. The game drops it, so the later release makes no
    // swap.
    press(player.pointOf({0, 0}));
    advance(10s);
    EXPECT_EQ(layout().back(), "xxxxxx");
    EXPECT_EQ(played("gemPops.wav").size(), 1u);
    EXPECT_EQ(scoreText(), "0");

    EXPECT_FALSE(isShown("firstHighlight"));
    release(player.pointOf({1, 0}));
    EXPECT_THAT(played("slide.wav"), IsEmpty());
    player.awaitRest();
}

TEST_F(Hints, TheSearchAfterACascadeIsMadeOnTheBoardThatItLeaves)
{
    start({"AACHBC", "DEADEF", "GHIGHI", "ABCABC", "DEFDEF"});
    swap({2, 1}, {2, 0});
    advanceFrames(6);
    // The new gems make the same run again, and what is left of the board beside it has no move.
    recolourNewest({0, 0, 0});
    // Ends at the sound of the falling row, or at the return to play if no row falls, so a wrong
    // result cannot loop for ever.
    while (played("gemPops.wav").empty() && state() != GS_PLAYING)
        advanceFrames(1);

    // The gap in the top row is still open, so the search came before the refill. The second run
    // counts double: 990 + 1980 = 2970.
    EXPECT_EQ(layout(), (Layout{"xxxHBC", "DECDEF", "GHIGHI", "ABCABC", "xxxxxx"}));
    EXPECT_EQ(scoreText(), "2,970");
    player.awaitRest();
}

TEST_F(Hints, TheCountdownWaitsWhileThePlayerIsAskedWhetherToLeave)
{
    start(ONE_MOVE);
    advance(9s);
    click("homeBtn");
    advance(20s);
    click("backToMenuMsg/no");
    // The answer starts a full ten seconds. The nine seconds before the question do not count
    // towards them.
    advance(9900ms);
    EXPECT_FALSE(controller().displayAvailableMove);
    advance(100ms);
    EXPECT_TRUE(controller().displayAvailableMove);
}

} // namespace
} // namespace test
