/*
 * Walks the menu screens with the pointer and checks what each shows, plays, saves and tells the
 * host. Most tests start the game with chosen saved values or host options, where options are
 * name,value pairs joined by a bar. Nodes are found by name among those on the screen, so a test
 * has to open a screen before it can look into it.
 */
#include "ShellTest.h"

#include "support/ModuleFiles.h"

namespace test {
namespace {

using Menus = ShellTest;

TEST_F(Menus, EachScreenOpensOnThePressAndHomeLeadsBack)
{
    struct Case
    {
        const char* button;
        const char* content;
        // The exact calls expected on opening; of these screens only the level chooser reports a
        // state.
        Lines calls;
    };
    const Case cases[] = {
        {"playGameBtn", "levelButton1", {"reportGameState(level_select)"}},
        {"helpBtn", "helpPage", {}},
        {"medalsBtn", "medalsList", {}},
        {"creditsBtn", "visitSiteBtn", {}},
    };
    startGame();
    takeHostCalls();
    for (const auto& [name, content, calls] : cases) {
        SCOPED_TRACE(name);
        const std::size_t clicks = played(CLICK_SOUND).size();
        // The point is kept because the button is off the screen once the press has opened the new
        // one, and the release still needs it.
        const rt::Point middle = shown(name).stageTransform().map(rt::Point{});
        moveTo(middle);
        EXPECT_EQ(frameOf(name), 2);
        // The screen opens on the press, not the release. The release then falls on whatever the
        // new screen has there, and must not lead back to the menu.
        press(middle);
        EXPECT_TRUE(isShown(content));
        release(middle);
        EXPECT_FALSE(isShown("playGameBtn"));
        EXPECT_EQ(takeHostCalls(), calls);

        click("homeBtn");
        EXPECT_FALSE(isShown(content));
        EXPECT_EQ(frameOf(name), 1) << "the button came back lit";
        EXPECT_THAT(takeHostCalls(), ElementsAre("reportGameState(main_menu)"));
        // One click sound for opening and one for home.
        EXPECT_EQ(played(CLICK_SOUND).size(), clicks + 2);
    }
    EXPECT_EQ(played(MENU_MUSIC).size(), 1u);
}

TEST_F(Menus, TheHostDecidesOnTheOptionalButtons)
{
    // An option left out does not count the same for each button: highscoreBtn stays hidden
    // without its option, while moreGamesBtn shows in the second start, which does not mention it.
    // The quit button stays even when the host says false.
    startGame({}, "showMoreGamesButtons,false|showQuitButtons,false");
    EXPECT_FALSE(isShown("moreGamesBtn"));
    EXPECT_FALSE(isShown("highscoreBtn"));
    EXPECT_TRUE(isShown("quitGameBtn"));
    click("creditsBtn");
    EXPECT_FALSE(isShown("visitSiteBtn2"));

    // The credits screen has a button of this name too, which the option does not hide. It sends a
    // command rather than a host call.
    click("moreGamesBtn");
    EXPECT_THAT(commands, testing::Contains("qfRequestShowMoreGames"));

    startGame({}, "showLeaderboardButtons,true");
    EXPECT_TRUE(isShown("moreGamesBtn"));
    takeHostCalls();
    click("highscoreBtn");
    EXPECT_THAT(takeHostCalls(), ElementsAre("displayScoreboard(HighScores)"));
    EXPECT_TRUE(isShown("playGameBtn"));
}

TEST_F(Menus, TheStudiosLinksAreOfferedOnlyWithAnAddressAndTheHostsLeave)
{
    struct Visit
    {
        bool followOffered;
        bool logoClickable;
        Lines opened;
    };
    const auto visitCredits = [this](const std::string& allowed) {
        startGame({}, "showMoreGamesButtons," + allowed);
        click("creditsBtn");
        // Both flags are read before the clicks, which may change the screen.
        Visit visit{isShown("visitSiteBtn2"), shown("visitSiteBtn").handCursor(), {}};
        // Pressed even when it shows no hand cursor, to prove that nothing opens then.
        click("visitSiteBtn");
        if (visit.followOffered)
            click("visitSiteBtn2");
        visit.opened = take(openedLinks);
        return visit;
    };
    const Visit withoutAddresses = visitCredits("true");
    EXPECT_FALSE(withoutAddresses.followOffered);
    EXPECT_FALSE(withoutAddresses.logoClickable);
    EXPECT_THAT(withoutAddresses.opened, IsEmpty());

    // The rewritten package serves each later start, so the visit without addresses has to come
    // first. The refused visit below still has both addresses and differs only in the host's
    // answer.
    ModuleFiles files = rt::Archive(readFromPackage("game.qfm")).files();
    files["module.xml"] = R"(<module width="1024" height="600" frameRate="30" root="main">
        <property name="studioUrl" value="https://studio.example/"/>
        <property name="studioSocialUrl" value="https://social.example/studio"/></module>)";
    putInPackage("game.qfm", packModule(files));
    const Visit allowed = visitCredits("true");
    EXPECT_TRUE(allowed.logoClickable);
    EXPECT_THAT(allowed.opened, ElementsAre("https://studio.example/", "https://social.example/studio"));

    const Visit refused = visitCredits("false");
    EXPECT_FALSE(refused.followOffered);
    EXPECT_FALSE(refused.logoClickable);
    EXPECT_THAT(refused.opened, IsEmpty());
}

TEST_F(Menus, HelpAndMedalsWrapAndKeepTheirPage)
{
    struct Case
    {
        const char *button, *pages, *previous, *next;
        int count;
    };
    startGame();
    for (const Case& screen : {Case{"helpBtn", "helpPage", "prevHelp", "nextHelp", 6},
                               Case{"medalsBtn", "medalsList", "prevMedals", "nextMedals", 4}}) {
        SCOPED_TRACE(screen.button);
        click(screen.button);
        sounds.clear();
        // Going back from the first page wraps to the last, page 6 for help and 4 for medals.
        // Three steps on then wrap to 1 and end on page 3.
        click(screen.previous);
        EXPECT_EQ(frameOf(screen.pages), screen.count);
        for (int page = 1; page <= 3; ++page) {
            click(screen.next);
            EXPECT_EQ(frameOf(screen.pages), page);
        }
        // One step back and three forward; the click that opened the screen was cleared above.
        EXPECT_EQ(played(CLICK_SOUND).size(), 4u);

        advance(2s);
        // The same node is watched across leaving and reopening, which must play the arrow's
        // entrance again: scale 0 after 150 ms and 1 after 1.3 s.
        const rt::Node& arrow = shown(std::string(screen.next) + "/picture");
        click("homeBtn");
        click(screen.button);
        EXPECT_EQ(frameOf(screen.pages), 3);
        advance(150ms);
        EXPECT_EQ(arrow.scaleX(), 0);
        advance(1150ms);
        EXPECT_EQ(arrow.scaleX(), 1);
        click("homeBtn");
    }
}

TEST_F(Menus, MedalsAreFadedUntilEarned)
{
    // Medal 7 is earned at 160, while 8 falls short at 159. Medals 3 and 10 have values of the
    // wrong kind, a number for a switch and a switch for a number, so their defaults replace them
    // and they stay faded.
    startGame({{"achievement1", true},
               {"achievement2", 9},
               {"achievement3", 1},
               {"achievement7", 160},
               {"achievement8", 159},
               {"achievement10", true},
               {"achievement11", 4001},
               {"achievement16", true}});
    click("medalsBtn");

    std::vector<int> earned;
    for (int medal = 1; medal <= 16; ++medal) {
        const double alpha = shown("achievement" + std::to_string(medal)).alpha();
        if (alpha == 1)
            earned.push_back(medal);
        else
            EXPECT_EQ(alpha, 0.25);
        // Four medals to a page, so the page turns after 4, 8 and 12; the turn after 16 wraps
        // round and does no harm.
        if (medal % 4 == 0)
            click("nextMedals");
    }
    EXPECT_THAT(earned, ElementsAre(1, 7, 11, 16));
}

TEST_F(Menus, SwitchesSilenceAndRestoreTheirOwnSounds)
{
    startGame();
    click("soundMuteBtn");
    // The press that turns sounds off plays nothing at all. Later presses do start the click
    // sound, but at volume 0, which is why the volume can be read below.
    EXPECT_THAT(played(CLICK_SOUND), IsEmpty());
    EXPECT_EQ(volumeOf(MENU_MUSIC), 0.6);

    click("musicMuteBtn");
    EXPECT_EQ(volumeOf(CLICK_SOUND), 0);
    EXPECT_EQ(volumeOf(MENU_MUSIC), 0);
    EXPECT_EQ(saved("muteMusicVol"), "true");

    click("soundMuteBtn");
    EXPECT_EQ(volumeOf(CLICK_SOUND), 1);
    click("musicMuteBtn");
    // Turning the music back on also sets the click to 0.6, where the sound switch alone had given
    // 1.
    EXPECT_EQ(volumeOf(CLICK_SOUND), 0.6);
    EXPECT_EQ(volumeOf(MENU_MUSIC), 0.6);
    EXPECT_EQ(saved("muteMusicVol"), "false");

    // The switch hops when pressed: above its place after 100 ms and back at 30 after 400 ms.
    advance(100ms);
    EXPECT_LT(shown("musicMuteBtn").y(), 30);
    advance(300ms);
    EXPECT_EQ(shown("musicMuteBtn").y(), 30);
}

TEST_F(Menus, TheQuitQuestionBlocksTheMenuUntilItIsAnswered)
{
    startGame();
    click("quitGameBtn");
    click("helpBtn");
    EXPECT_FALSE(isShown("helpPage"));

    click("noQuit");
    EXPECT_FALSE(isShown("quitMsg"));
    // An empty status means that the game has not asked to quit.
    EXPECT_FALSE(exitStatus);
    click("helpBtn");
    EXPECT_TRUE(isShown("helpPage"));
}

} // namespace
} // namespace test
