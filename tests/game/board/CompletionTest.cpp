/*
 * Checks what happens from the run that reaches a level's target to the next level: the delay, the
 * clearing of the board, the stars, counters and medals that are saved, and what leaving the board
 * cuts short. completeLevel() brings a level to the start of its delay, winLevel() carries it on
 * from there, and leave() with openLevel() starts another round on the same store.
 */
#include "BoardFixture.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Completion : BoardFixture
{
    // Lays out a board with one move and a target one point away, so that its single run completes
    // the level. The game still counts as running right after the match test and stops some frames
    // later.
    void completeLevel()
    {
        layOut(ONE_MOVE);
        nearTarget();
        swap({2, 1}, {2, 0});
        EXPECT_TRUE(controller().gameIsRunning);
        while (controller().gameIsRunning)
            advanceFrames(1);
    }
    void leave()
    {
        click("homeBtn");
        if (isShown("backToMenuMsg"))
            click("backToMenuMsg/yes");
    }
    // Gives -1 for a key that is absent or holds no number, which no real count equals.
    int saved(std::string_view key) { return static_cast<int>(store().get(key).number().value_or(-1)); }
};

TEST_F(Completion, TheLevelEndsAfterItsDelayAndEightyOneFrames)
{
    start(DEAD);
    completeLevel();
    EXPECT_THAT(shownTexts(), Contains("LEVEL 2 COMPLETE"));
    EXPECT_FALSE(isShown("homeBtn"));
    EXPECT_EQ(saved("levelunlocked"), 3);
    // The run of three gives 990 and completion 11,000, so 11,990 is the least. Runs among the
    // refilled gems may add more.
    EXPECT_GE(controller().scoring().score, 990 + 2 * 5500);

    advance(2499ms);
    EXPECT_EQ(state(), GS_PLAYING);
    // The delay ends just ahead of a frame, which is the first of the 81.
    EXPECT_EQ(framesUntil(GS_LEVEL_COMPLETE_WAIT), 1);
    advanceFrames(1);
    EXPECT_EQ(controller().board.objectArray.size(), 28u);
    // One frame to enter the state, one that takes the first two of the 30 pieces, and 79 more
    // make 81.
    EXPECT_EQ(framesUntil(GS_LEVEL_COMPLETE_WAIT_2), 79);
    EXPECT_TRUE(isShown("continueBtn"));
}

TEST_F(Completion, OnlyBetterStarsAreSavedAndCounted)
{
    struct Attempt
    {
        bool miss;
        bool hint;
        /// The level's stars, the three counts of stars, and the levels in a row without a hint.
        std::vector<int> saved;
    };
    // The streak starts at 7 so that the first attempt, which shows a hint, visibly sets it back
    // to 0.
    startAtLevel(2, {{"achievement15", 7}});
    for (const Attempt& attempt : {Attempt{true, true, {1, 1, 0, 0, 0}}, Attempt{true, false, {2, 1, 1, 0, 1}},
                                   Attempt{false, false, {3, 1, 1, 1, 2}}, Attempt{false, true, {3, 1, 1, 1, 0}}}) {
        layOut(ONE_MOVE);
        // This swap makes no run and is undone, which costs a star. Ten idle seconds below bring
        // up the hint, which costs another.
        if (attempt.miss)
            player.drag({5, 0}, {5, 1});
        advance(attempt.hint ? 10s : 1s);
        completeLevel();
        EXPECT_EQ(isShown("star2") + isShown("star3"), 2 - attempt.miss - attempt.hint);
        EXPECT_EQ((std::vector{saved("earnedStars2"), saved("achievement7"), saved("achievement8"),
                               saved("achievement9"), saved("achievement15")}),
                  attempt.saved);
        player.winLevel();
        leave();
        openLevel(2);
    }
}

TEST_F(Completion, CountersEarnTheirMedalsOnce)
{
    // Each counter starts one short of its medal.
    start(DEAD, {{"achievement2", 9},
                 {"achievement7", 159},
                 {"achievement8", 159},
                 {"achievement9", 159},
                 {"achievement10", 199},
                 {"achievement15", 49}});
    completeLevel();
    EXPECT_THAT(takeMedals(), ElementsAre(2, 15, 10, 7, 8, 9));

    player.winLevel();
    leave();
    openLevel(2);
    layOut(ONE_MOVE);
    advance(10s);
    completeLevel();
    EXPECT_THAT(takeMedals(), testing::IsEmpty());
    // The count of completed levels goes on to 201. The streak keeps its 50 although the second
    // round waited for a hint, so an earned streak is no longer reset.
    EXPECT_EQ((std::vector{saved("achievement2"), saved("achievement10"), saved("achievement15")}),
              (std::vector{10, 201, 50}));
}

TEST_F(Completion, PlayDuringTheDelayCannotKeepTheLevelFromEnding)
{
    start(DEAD);
    completeLevel();
    layOut(ONE_MOVE);
    swap({2, 1}, {2, 0});
    EXPECT_EQ(layout()[0], "xxxGBC");
    player.awaitRest();

    // The press is held while the board begins to clear, and released over pieces that are already
    // on their way out.
    press(player.pointOf({0, 0}));
    framesUntil(GS_LEVEL_COMPLETE_WAIT);
    release(player.pointOf({1, 0}));
    advance(30s);
    EXPECT_EQ(state(), GS_LEVEL_COMPLETE_WAIT_2);
    EXPECT_THAT(controller().board.objectArray, testing::IsEmpty());
    // The extra run during the delay must not complete the level a second time.
    EXPECT_EQ(saved("achievement10"), 1);
}

TEST_F(Completion, ABoardThatIsLeftIsFrozen)
{
    start(ONE_MOVE);
    nearTarget();
    swap({2, 1}, {2, 0});
    // The run has scored but the level has not yet completed, so leaving here must stop the
    // completion too.
    leave();
    sounds.clear();
    advance(30s);
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_EQ(saved("levelunlocked"), 2);

    openLevel(2);
    advanceFrames(1);
    player.awaitRest();
    // The total score survives leaving, while the points towards the level's target start again
    // from zero.
    EXPECT_EQ(scoreText(), "990");
    EXPECT_EQ(controller().scoring().levelPoints, 0);
    EXPECT_TRUE(drawn().particles.empty() && drawn().labels.empty());
}

TEST_F(Completion, TheDelayOfOneLevelCannotEndTheNext)
{
    start(DEAD);
    // Found before the level completes, because the button is hidden after that.
    rt::Node& home = shown("homeBtn");
    completeLevel();
    // The player has no way out at this moment, but the board must not depend on that.
    home.setVisible(true);
    leave();
    openLevel(3);
    // Long past the delay of 2.5 seconds, but short of the ten idle seconds after which the game
    // looks for a move.
    advance(9s);
    EXPECT_EQ(state(), GS_PLAYING);
    EXPECT_EQ(saved("levelunlocked"), 3);
}

} // namespace
} // namespace test
