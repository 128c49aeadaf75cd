/*
 * Starts the game on empty, damaged or earlier saved data, and checks the first screen and what
 * gets written back. Two views of the saved values matter here: store() is the live one in memory,
 * while onDisk() parses the file, which lags behind until the next write. Starting again within a
 * test keeps the file, and so stands for a player who returns.
 */
#include "ShellTest.h"

#include "runtime/data/Json.h"
#include "runtime/device/Application.h"

#include <fstream>

namespace test {
namespace {

struct GameStart : ShellTest
{
    rt::Value onDisk() const
    {
        std::ifstream file(storeFile());
        return rt::parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
    }
};

TEST_F(GameStart, FirstRunShowsTheMenuAfterTwoSecondsWithMusicAndDefaults)
{
    loadGame();
    // Together with the single millisecond below, this pins the menu to exactly two seconds.
    advance(1999ms);
    EXPECT_THAT(shownTexts(), ElementsAre("Waking the marsh…"));
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_THAT(commands, ElementsAre("qfLog", "qfGameReady"));

    advance(1ms);
    EXPECT_TRUE(isShown("playGameBtn"));
    EXPECT_FALSE(isShown("homeBtn"));
    EXPECT_THAT(takeHostCalls(), ElementsAre("reportGameState(main_menu)"));
    EXPECT_EQ(volumeOf(MENU_MUSIC), 0.6);
    EXPECT_EQ(played(MENU_MUSIC).at(0).times, 9999);

    advance(1s);
    // Both sides pass through the same writer, so spacing and the way numbers are written cannot
    // make them differ.
    EXPECT_EQ(rt::toJson(onDisk()), rt::toJson(rt::parseJson(R"({
        "adCounter": 1, "levelunlocked": 0,
        "musicState": true, "soundFXState": true, "muteMusicVol": false, "lastMusicVol": 0.6,
        "achievement1": false, "achievement2": 0, "achievement3": false, "achievement4": false,
        "achievement5": false, "achievement6": false, "achievement7": 0, "achievement8": 0,
        "achievement9": 0, "achievement10": 0, "achievement11": 0, "achievement12": false,
        "achievement13": false, "achievement14": 0, "achievement15": 0, "achievement16": false})")));
}

TEST_F(GameStart, DefaultsReplaceOnlyValuesOfTheWrongKind)
{
    // The text "many" gives way to 0, "off" to a switch that is on, and the list to 0.6. The 0, 12
    // and true are of the right kind and stay, even where they differ from the default.
    startGame({{"adCounter", 0},
               {"levelunlocked", 12},
               {"achievement1", true},
               {"achievement2", "many"},
               {"musicState", "off"},
               {"lastMusicVol", rt::Value::List{}}});

    EXPECT_EQ(saved("adCounter"), "0");
    EXPECT_EQ(saved("levelunlocked"), "12");
    EXPECT_EQ(saved("achievement1"), "true");
    EXPECT_EQ(saved("achievement2"), "0");
    EXPECT_EQ(volumeOf(MENU_MUSIC), 0.6);
}

TEST_F(GameStart, ProgressAndSwitchesSurviveAQuitAndAClosedWindow)
{
    startAtLevel(1);
    player.winLevel();
    const std::string stars = saved("earnedStars1");
    click("homeBtn");
    click("musicMuteBtn");
    click("quitGameBtn");
    click("yesQuit");
    EXPECT_EQ(exitStatus, 0);

    // Makes at(0) below the first music of the new run, which has to start silent rather than be
    // turned down later.
    sounds.clear();
    startGame();
    EXPECT_EQ(frameOf("musicMuteBtn"), 2);
    EXPECT_EQ(played(MENU_MUSIC).at(0).startVolume, 0);
    EXPECT_EQ(volumeOf(MENU_MUSIC), 0);
    click("soundMuteBtn");
    // The second run ends as a closed window does, without the quit question, and must save the
    // sound switch all the same.
    rt::application().exit();

    startGame();
    EXPECT_EQ(frameOf("soundMuteBtn"), 2);
    click("medalsBtn");
    EXPECT_EQ(volumeOf(CLICK_SOUND), 0);
    EXPECT_EQ(shown("achievement1").alpha(), 1);
    click("homeBtn");
    click("playGameBtn");
    EXPECT_TRUE(isShown("levelButton1/star" + stars));
    EXPECT_EQ(textOf("levelButton2/textBox1"), "2");
}

TEST_F(GameStart, PointerMovesReachTheDiskOnlyOnceASecond)
{
    startAtLevel(2);
    player.awaitRest();
    // Lets earlier changes reach the disk, so that the second measured below begins with the first
    // move.
    advance(1s);

    const rt::Point gem = player.pointOf({0, 0});
    press(gem);
    // Twenty steps of 10 ms take 200 ms: memory follows each one, the file none. After 800 ms more
    // the second is full, and only the last position, 20 to the right, is written.
    for (int step = 1; step <= 20; ++step) {
        moveTo({gem.x + step, gem.y});
        advance(10ms);
        ASSERT_EQ(store().get("realMouse")["x"].number(), gem.x + step);
        ASSERT_TRUE(onDisk()["realMouse"].isNull());
    }
    advance(800ms);
    EXPECT_EQ(onDisk()["realMouse"]["x"].number(), gem.x + 20);
}

} // namespace
} // namespace test
