/*
 * Plays whole levels through the pointer and checks what surrounds them: the win message and score
 * screen, the next level, adverts, leaving, hints and the background. BoardPlayer makes the moves,
 * while the harness keeps the host calls, sounds and saved values that the tests read. Time passes
 * only where a test advances it or runs frames. Host calls pile up until they are taken, so a test
 * takes and drops the early ones before the step it measures.
 */
#include "ShellTest.h"

#include "runtime/base/Text.h"
#include "runtime/media/PixelBudget.h"
#include "runtime/time/Scheduler.h"

namespace test {
namespace {

constexpr char LEVEL_END[] = "reportGameState(level_end)";
constexpr char PLAYING[] = "reportGameState(playing)";

struct LevelFlow : ShellTest
{
    bool hintShows() { return player.controller().displayAvailableMove; }

    void goToBackground() { setActive(false); }
    // The 250 ms let the game resume before volumes or the frame rate are read. They come on top
    // of later waits: a hint expected after 9.9 to 10.1 s appears 10.15 to 10.35 s after the
    // activation itself.
    void comeBack()
    {
        setActive(true);
        advance(250ms);
    }
};

TEST_F(LevelFlow, AWinShowsItsMessageThenTheScoreAndContinueStartsTheNextLevel)
{
    startAtLevel(1, {}, "showLeaderboardButtons,true");
    EXPECT_TRUE(played(MENU_MUSIC).at(0).stopped);
    // This stops as soon as the level is no longer running, while the message is still up.
    // winLevel() below then only has to run on to the score screen.
    player.reachTarget();
    EXPECT_THAT(shownTexts(), testing::Contains("LEVEL 1 COMPLETE"));
    // With two stars saved, star1 and star2 must show and star3 must not.
    for (int star = 1; star <= 3; ++star)
        EXPECT_EQ(isShown("star" + std::to_string(star)), star <= store().get("earnedStars1").number());
    EXPECT_FALSE(isShown("homeBtn"));
    EXPECT_EQ(volumeOf(LEVEL_MUSIC), 0.25);

    player.winLevel();
    EXPECT_FALSE(isShown("star1"));
    EXPECT_TRUE(isShown("homeBtn"));

    // Each pass starts on the score screen of the level before: the first checks the score of
    // level 1, then goes on into level 2.
    for (int level = 2; level <= 3; ++level) {
        const std::string score = textOf("scoreTextBox");
        // The pattern demands at least one comma group, so 950 fails and 12,345 passes. The host
        // gets the same score without commas, as 12345.
        EXPECT_THAT(score, testing::MatchesRegex("[0-9]{1,3}(,[0-9]{3})+"));
        takeHostCalls();
        const rt::Node& submit = shown("submitScoreBtn");
        // The node is looked up once and pressed twice, yet a single call may reach the host.
        click(submit);
        click(submit);
        EXPECT_THAT(takeHostCalls(), ElementsAre("submitScore(HighScores," + rt::replaceAll(score, ",", "") + ",)"));

        click("continueBtn");
        EXPECT_FALSE(isShown("continueBtn"));
        EXPECT_EQ(player.controller().level, level);
        EXPECT_EQ(saved("lastLevel"), std::to_string(level));
        EXPECT_EQ(volumeOf(LEVEL_MUSIC), 0.6);
        player.winLevel();
        EXPECT_NE(textOf("scoreTextBox"), score);
    }
    // One playback runs through all the levels; only its volume changes, from 0.25 under the win
    // message to 0.6 in play.
    EXPECT_EQ(played(LEVEL_MUSIC).size(), 1u);
}

TEST_F(LevelFlow, TheBoardIsBuiltWhileTheChooserStandsStillAndIsTheOneThatIsPlayed)
{
    startGame();
    click("playGameBtn");
    advance(400ms);
    // Measured 400 ms after the press, so the board has to be built within the 200 ms that follow.
    const std::uint64_t beforeBoard = rt::pixels::held();
    advance(200ms);
    // Nothing is painted meanwhile, so what grew is the strips and every frame of the pieces.
    const std::uint64_t board = rt::pixels::held() - beforeBoard;
    EXPECT_GT(board, 1U << 20);

    click("levelButton1");
    EXPECT_EQ(player.controller().level, 1);
    // Opening the level must leave the held amount as it was; a second board built on the click
    // would raise it.
    EXPECT_EQ(rt::pixels::held() - beforeBoard, board);
}

TEST_F(LevelFlow, EverySecondCompletionAsksForAnAdvertAfterItsState)
{
    startAtLevel(1);
    takeHostCalls();
    for (int level = 1; level <= 3; ++level) {
        player.winLevel();
        click("continueBtn");
    }
    // Three wins give one advert, after the second level_end and before the next playing. Medal
    // grants are filtered out, as they depend on how the board happened to go.
    EXPECT_THAT(takeShellCalls(),
                ElementsAre(LEVEL_END, PLAYING, LEVEL_END, "showAdvertisement(AD ALL 2 LEVEL - COMPLETE,)", PLAYING,
                            LEVEL_END, PLAYING));
    EXPECT_EQ(saved("adCounter"), "0");
}

TEST_F(LevelFlow, TheLastLevelEndsOnTheGameCompleteScreen)
{
    startAtLevel(160, {}, "showLeaderboardButtons,true|showMoreGamesButtons,false");
    takeHostCalls();
    player.winLevel();
    // Here the advert comes before the state, the reverse of an ordinary level, and game_end
    // stands in place of level_end.
    EXPECT_THAT(takeShellCalls(), ElementsAre("showAdvertisement(AD: GAME COMPLETE,)", "reportGameState(game_end)"));
    EXPECT_EQ(saved("adCounter"), "1");
    EXPECT_FALSE(isShown("continueBtn"));
    EXPECT_FALSE(isShown("moreGamesBtn2"));

    const std::string score = rt::replaceAll(textOf("scoreTextBox"), ",", "");
    click("gameCompleteSubmitScoreBtn");
    click("mainMenuBtn");
    EXPECT_THAT(takeHostCalls(), ElementsAre("submitScore(HighScores," + score + ",)", "reportGameState(main_menu)"));
}

TEST_F(LevelFlow, GoingOnIntoLevel81ShowsTheBannerOnce)
{
    startAtLevel(80);
    player.winLevel();
    // A medal won on level 80 may show the same banner, so it gets 6 s to go away. Were it still
    // up, the checks below would prove nothing.
    advance(6s);
    ASSERT_FALSE(isShown("medalsNotification"));
    EXPECT_FALSE(isShown("submitScoreBtn"));

    sounds.clear();
    click("continueBtn");
    EXPECT_EQ(played("medal.wav").size(), 1u);
    // The banner is still opaque 3.9 s after the click and gone by 5.2 s.
    advance(3900ms);
    EXPECT_EQ(shown("medalsNotification").alpha(), 1);
    advance(1300ms);
    EXPECT_FALSE(isShown("medalsNotification"));

    // The second crossing from 80 into 81 must be silent. Sounds are cleared after the win, so a
    // medal earned on the board does not count.
    startAtLevel(80);
    player.winLevel();
    sounds.clear();
    click("continueBtn");
    EXPECT_THAT(played("medal.wav"), IsEmpty());
}

TEST_F(LevelFlow, LeavingALevelEndsAnUnfinishedRunAndAsksForAnAdvert)
{
    // A run of 9 falls back to 0 on leaving, while one that has reached 10 is kept.
    for (const auto& [before, after] : {std::pair{9, "0"}, std::pair{10, "10"}}) {
        sounds.clear();
        startAtLevel(2, {{"achievement2", before}});
        takeHostCalls();
        click("homeBtn");
        // The home button only raises the question; nothing is reported until the answer is yes.
        EXPECT_THAT(takeHostCalls(), IsEmpty());

        click("backToMenuMsg/yes");
        EXPECT_THAT(takeHostCalls(), ElementsAre("reportGameState(main_menu)", "showAdvertisement(AD: BACK TO MENU,)"));
        EXPECT_EQ(saved("achievement2"), after);
        EXPECT_FALSE(isShown("backToMenuMsg"));
        EXPECT_TRUE(played(LEVEL_MUSIC).at(0).stopped);
        // Once for the start of this pass and once for the return to the menu.
        EXPECT_EQ(played(MENU_MUSIC).size(), 2u);
    }
}

TEST_F(LevelFlow, NoHintComesWhileTheLeaveQuestionIsUpEvenAcrossAPause)
{
    startAtLevel(2);
    player.awaitRest();
    click("homeBtn");
    goToBackground();
    comeBack();
    // Longer than the 10 s a hint takes, so a wait that kept running under the question would show
    // here. Answering no starts it afresh.
    advance(15s);
    EXPECT_FALSE(hintShows());

    click("backToMenuMsg/no");
    advance(9900ms);
    EXPECT_FALSE(hintShows());
    advance(200ms);
    EXPECT_TRUE(hintShows());
}

TEST_F(LevelFlow, ALevelWonUnderTheLeaveQuestionTakesTheQuestionDown)
{
    startAtLevel(2);
    player.awaitRest();
    for (;;) {
        player.makeMove();
        click("homeBtn");
        // The pieces go on falling under the question, so the level can be won there. The loop
        // then ends before pressing no, because the question must already be gone.
        player.awaitRest();
        if (!player.controller().gameIsRunning)
            break;
        click("backToMenuMsg/no");
    }
    EXPECT_FALSE(isShown("backToMenuMsg"));
}

TEST_F(LevelFlow, TheBackgroundSilencesAndFreezesTheGame)
{
    startGame({{"levelunlocked", 2}});
    goToBackground();
    EXPECT_EQ(volumeOf(MENU_MUSIC), 0);
    EXPECT_EQ(rt::scheduler().frameRate(), 0);
    comeBack();
    EXPECT_EQ(volumeOf(MENU_MUSIC), 0.6);
    EXPECT_EQ(rt::scheduler().frameRate(), 30);

    openLevel(2);
    player.awaitRest();
    goToBackground();
    // Twice the wait for a hint, but background time must not count: the hint still needs about 10
    // s after the return.
    advance(20s);
    comeBack();
    EXPECT_EQ(volumeOf(LEVEL_MUSIC), 0.5);
    advance(9900ms);
    EXPECT_FALSE(hintShows());
    advance(200ms);
    EXPECT_TRUE(hintShows());

    click("musicMuteBtn");
    goToBackground();
    comeBack();
    // Coming back restores the volume that the switch allows, not the one from before the mute.
    EXPECT_EQ(volumeOf(LEVEL_MUSIC), 0);
}

} // namespace
} // namespace test
