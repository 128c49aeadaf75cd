/*
 * Plays the whole game from level 1 to its end, then checks what is saved, shown and told to the
 * host.
 */
#include "game/support/Campaign.h"

#include "game/utils/commaNumber.h"

#include <gmock/gmock.h>

namespace test {
namespace {

TEST(Campaign, APlayerCompletesEveryLevelInARow)
{
    GameHarness game;
    game.startAtLevel(1);
    BoardPlayer player(game);
    playCampaign(game, player);

    EXPECT_TRUE(game.isShown("mainMenuBtn"));
    // Completing a level unlocks the one after it, so 160 completed levels leave 161 here.
    EXPECT_EQ(game.store().get("levelunlocked"), rt::Value(161));
    EXPECT_EQ(game.store().get("achievement10"), rt::Value(160));
    EXPECT_THAT(game.shownTexts(),
                testing::Contains(game::commaNumber::processNumber(player.controller().scoring().score)).Times(2));
    EXPECT_THAT(game.errors, testing::IsEmpty());

    const std::vector<std::string> calls = game.takeHostCalls();
    // The last of the 160 levels reports the end of the game instead of the end of a level.
    EXPECT_THAT(calls, testing::Contains("reportGameState(level_end)").Times(159));
    EXPECT_THAT(calls, testing::Contains("reportGameState(game_end)").Times(1));
    for (const int medal : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 16})
        EXPECT_THAT(calls, testing::Contains("grantAchievement(achievement" + std::to_string(medal) + ")").Times(1));
}

} // namespace
} // namespace test
