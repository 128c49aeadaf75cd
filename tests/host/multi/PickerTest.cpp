/*
 * Drives the multi-game application through its picker as a player would, with clicks, keys and
 * simulated time, and checks what shows, what is stored, which links open and what the servers are
 * asked. A test first sets up its package, extension or build, then starts the picker, since the
 * picker is built from what it finds at that moment. Starting again within one test stands for a
 * new run of the program, and what was stored locally lasts across it. Several tests put in a
 * small picker of their own, so that the names of its children alone decide how it behaves.
 */
#include "MultiTest.h"
#include "runtime/storage/LocalStore.h"

#include <QWidget>

namespace {

using namespace testing;
using namespace std::chrono_literals;

struct Picker : test::MultiTest
{
    // Both adverts share one picture and differ in their links, so the link that opens tells which
    // of them was showing. Called before time reaches the picker's start, so that the replies are
    // ready when it asks.
    void serveAdverts()
    {
        const std::string picture = server.url("ad.jpg");
        server.reply("ad.jpg", test::plainJpeg({300, 250}, {0xFF0000}));
        server.reply("adverts/*", R"(<adverts><advert id="1" link="https://one.example/" imageUrl=")" + picture +
                                      R"("/><advert id="2" link="https://two.example/" imageUrl=")" + picture +
                                      R"("/></adverts>)");
    }

    std::string greeting() const { return shown<rt::TextField>("txt_playerName").text(); }

    // The field may hold a remembered name, so it is emptied before typing. It keeps the keyboard
    // afterwards, and callers go on with Enter, Backspace or more letters. An empty name just
    // leaves the field empty.
    void writeName(const std::string& name)
    {
        click("txt_playerName");
        pressKey(rt::Key::SelectAll);
        pressKey(rt::Key::Backspace);
        type(name);
    }

    /// The web view is the window's only child widget. Null while it is hidden.
    static QWidget* newsView()
    {
        // The empty name matches any child, and the search stays off the grandchildren, which a
        // web view has of its own. Null also stands for a view not yet made, so a caller can't
        // tell that from a hidden one.
        auto* view = dynamic_cast<QWidget&>(rt::stage().window()).findChild<QWidget*>({}, Qt::FindDirectChildrenOnly);
        return view && view->isVisible() ? view : nullptr;
    }
};

TEST_F(Picker, ComesAfterHalfASecondAndItsQuitButtonEndsTheApplication)
{
    start();
    // One millisecond short of the delay, then exactly on it, so a picker that came early or late
    // would fail. The Back key gives true both times, as there is no game to leave; with a game
    // showing it gives false.
    advance(499ms);
    EXPECT_FALSE(isShown("comboPicker"));
    EXPECT_TRUE(pressKey(rt::Key::Back));
    advance(1ms);
    EXPECT_TRUE(isShown(PLAY));
    EXPECT_TRUE(pressKey(rt::Key::Back));
    EXPECT_THAT(server.requests("daily_level/*"), IsEmpty());

    click("btn_quit");
    advance(0ms);
    EXPECT_EQ(exitStatus, 0);
}

// Each page_1 is both a page and the first child of its parent. A search that followed the two
// routes separately would double its work at each level, to 2^30 or over a thousand million visits
// for these 30.
TEST_F(Picker, PagesNestedWithoutMeasureDoNotHangIt)
{
    // As deep as clips may be nested.
    std::string symbols = "<symbol name='s0'/><symbol name='main'><clip symbol='s30'/></symbol>";
    for (int level = 1; level <= 30; ++level)
        symbols += "<symbol name='s" + std::to_string(level) + "'><clip name='page_1' symbol='s" +
                   std::to_string(level - 1) + "'/></symbol>";
    putInPackage("combopicker.qfm", test::packModule(test::sceneModule(symbols)));
    startPicker();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("too large")));
}

TEST_F(Picker, OneThatCannotBeLoadedIsReported)
{
    removeFromPackage("combopicker.qfm");
    startPicker();
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("could not load the picker"), HasSubstr("combopicker.qfm"))));
}

TEST_F(Picker, IsPlacedAndScaledAsTheBuildSays)
{
    struct Case
    {
        Table description;
        rt::Size window;
        rt::Matrix placement;
        rt::ScaleMode mode;
    };
    using enum rt::ScaleMode;
    // The numbers follow from a picker of 1024 by 600. Unscaled in a window 590 high it moves by
    // (590 - 600) / 2 = -5; stretched to 512 by 1200 it scales by 512 / 1024 = 0.5 and 1200 / 600
    // = 2. At 800 by 480 noScale gives way to ExactFit, while noScaleForced holds even at a width
    // of 512.
    const Case cases[] = {
        {{{"cox", "0.5"}, {"coy", "2"}}, {800, 480}, rt::Matrix::scaling(0.5, 2), ShowAll},
        {{{"stg", "noScale"}}, {1024, 590}, rt::Matrix::translation(0, -5), NoScale},
        {{{"stg", "noScale"}}, {800, 480}, {}, ExactFit},
        {{{"stg", "noScaleForced"}}, {512, 1200}, {}, NoScale},
        {{{"stg", "noScaleForced"}, {"csc", "true"}}, {512, 1200}, rt::Matrix::scaling(0.5, 2), NoScale},
    };
    for (const auto& [description, window, placement, mode] : cases) {
        SCOPED_TRACE(PrintToString(description));
        start(description);
        // Resized before the half second is over, so the picker is first placed in the window of
        // the case.
        resizeWindow(window);
        advance(500ms);
        EXPECT_EQ(shown("comboPicker").transform(), placement);
        EXPECT_EQ(application().ctx->yOffset, placement.ty);
        EXPECT_EQ(rt::stage().scaleMode(), mode);
    }
}

TEST_F(Picker, TheNameIsKeptFromRunToRunAndIsNotTheGames)
{
    startPicker();
    EXPECT_EQ(greeting(), "Welcome Player");
    // Clicking the greeting turns it into the bare name for editing.
    click("txt_playerName");
    EXPECT_EQ(greeting(), "Player");
    writeName("Åsa");
    // No Enter is pressed: starting a game while the field is being edited must keep the name too.
    play();
    EXPECT_EQ(container().apiProxy->apiClass.playerName, "Guest");

    startPicker();
    EXPECT_EQ(greeting(), "Welcome Åsa");
    // An emptied name falls back to the default, and that default is what gets stored, not an
    // empty text.
    writeName("");
    pressKey(rt::Key::Enter);
    EXPECT_EQ(greeting(), "Welcome Player");
    EXPECT_EQ(rt::localStores().open("sel_name").get("name").text(), "Player");
}

TEST_F(Picker, ASavedNamePastTheBudgetsOfATextShowsWithinThemAndSaysSo)
{
    // Each accent takes two bytes in UTF-8, so the 30 that may show are the first 60 bytes.
    // "Welcome " counts towards the limit of the other case: 40,000 - 8 leaves 39,992 letters of
    // the name.
    std::string accents;
    for (int count = 0; count < 500'000; ++count)
        accents += "\u0301";
    const std::tuple<std::string, std::string, std::string> names[] = {
        {"a" + accents, "Welcome a" + accents.substr(0, 30 * 2),
         "holds more than 30 combining marks in a row, and shows without those past them"},
        {std::string(50'000, 'w'), "Welcome " + std::string(39'992, 'w'),
         "holds more than 40,000 characters, and shows its first 40,000 characters"},
    };
    for (const auto& [name, shown, line] : names) {
        startPicker();
        ASSERT_TRUE(rt::localStores().open("sel_name").set("name", name));
        // In the second round the start above has already complained about the long name left by
        // the first.
        errors.clear();

        startPicker();
        EXPECT_EQ(greeting(), shown);
        EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith("the text \"Welcome "), EndsWith(line))));
        EXPECT_EQ(rt::localStores().open("sel_name").get("name").text(), name) << "the name is kept as it was";
    }
}

TEST_F(Picker, OnlyTheDeveloperCodeUncoversTheDeviceId)
{
    addExtension("com.vzl.kivo", R"({"getKivo": {"answer": "K-42"}, "*": {}})");
    startPicker();
    writeName("x");
    // With no code in the build, an emptied name must not pass for a match.
    pressKey(rt::Key::Backspace);
    EXPECT_FALSE(isShown("txt_deviceId")) << "a build without a code";

    useBuild("multi");
    startPicker();
    writeName("ZEB.mop3");
    EXPECT_FALSE(isShown("txt_deviceId"));
    // The last letter alone uncovers the id, without Enter, so the text is compared as it is
    // typed.
    type("1");
    EXPECT_EQ(shown<rt::TextField>("txt_deviceId").text(), "K-42");
    pressKey(rt::Key::Enter);
    EXPECT_TRUE(isShown("txt_deviceId"));

    startPicker();
    // The code is stored like any other name, but finding it there at the next start uncovers
    // nothing.
    EXPECT_EQ(greeting(), "Welcome ZEB.mop31");
    EXPECT_FALSE(isShown("txt_deviceId"));
}

TEST_F(Picker, TheAdvertBoxBelongsToItsPageAndMovesOnAfterEachGame)
{
    start();
    serveAdverts();
    advance(500ms);
    settle();
    EXPECT_EQ(server.requests("adverts/*").at(0).query["g"], "picker");
    EXPECT_EQ(shown("inGameAd").bounds(), shown<rt::Container>("page_1").child("content_ad300x250_picker").bounds());
    // The first click opens the first advert's link. The one after the game must open the
    // second's, which shows that a single game moves the box on by one.
    click("inGameAd");

    play();
    EXPECT_FALSE(isShown("inGameAd"));
    pressKey(rt::Key::Back);
    click("inGameAd");
    EXPECT_THAT(openedLinks, ElementsAre("https://one.example/", "https://two.example/"));

    click("btn_showpage_2");
    EXPECT_FALSE(isShown("inGameAd") || isShown(PLAY));
    click("btn_showpage_1");
    settle();
    EXPECT_TRUE(isShown("inGameAd") && isShown(PLAY));
}

TEST_F(Picker, TheNewsPageShowsOnlyWithItsPanelAndItsLinksOpenOutside)
{
    putInPackage("combopicker.qfm", picker(R"(<rect width="1" height="1"/><group name="page_1">
                             <rect name="content_webview_top" x="100.5" y="200.4" width="400" height="300"/></group>
                           <group name="page_2" visible="false"/>)" +
                                           button("btn_showpage_1") + button("btn_showpage_2", 1) + button(PLAY, 2) +
                                           button("btn_moregamescategory_puzzles", 3)));
    // The page sends itself elsewhere from a timer set once it has loaded, so both the loading and
    // the outgoing link can be awaited.
    server.respond(
        "newsfeed/ark/top",
        {"<script>onload = () => setTimeout(() => location = 'https://far.example/a', 0)</script>", 200, "text/html"});
    startPicker({{"ctx", "ark"}});
    click("btn_showpage_2");
    waitUntil([&] { return logged("News page loaded") && !openedLinks.empty(); });
    EXPECT_THAT(openedLinks, ElementsAre("https://far.example/a"));
    EXPECT_FALSE(newsView()) << "it has loaded behind another page";

    click("btn_showpage_1");
    ASSERT_TRUE(newsView());
    // The place is rounded to whole pixels: 100.5 becomes 101 and 200.4 becomes 200.
    EXPECT_EQ(newsView()->geometry(), QRect(101, 200, 400, 300));
    for (const char* away : {PLAY, "btn_moregamescategory_puzzles"}) {
        click(away);
        awaitGame();
        EXPECT_FALSE(newsView()) << away;
        EXPECT_FALSE(pressKey(rt::Key::Back));
        EXPECT_TRUE(newsView()) << away;
    }

    play();
    // Here Back follows the game's own request for more games, and the view must not return with
    // it, as it would cover the game.
    game().send("qfRequestShowMoreGames");
    pressKey(rt::Key::Back);
    EXPECT_FALSE(newsView()) << "over the game";
    EXPECT_THAT(server.requests("newsfeed/*"), SizeIs(1));
}

TEST_F(Picker, WithoutAServerTheNewsPanelSaysSo)
{
    const auto complaint = Contains("Please check your internet connection.");
    useBuild("multi");
    startPicker();
    click("btn_showpage_2");
    advance(0ms);
    EXPECT_THAT(shownTexts(), complaint);
    click("btn_showpage_1");
    EXPECT_THAT(shownTexts(), Not(complaint));
    click("btn_showpage_2");
    // The message goes with its page and comes back with it, and being offline is not reported as
    // an error.
    EXPECT_THAT(shownTexts(), complaint);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Picker, NamesCountInVisiblePagesAndDownTheFirstChildrenAndButtonsAreBoundOnce)
{
    // The same button stands twice. "buried" is the first child of its page, so its button is
    // bound; "beside" is a later child, so its button does nothing. The single link opened below
    // proves both.
    const std::string store = "btn_openapppurchasepage_seekmoor";
    putInPackage("combopicker.qfm",
                 picker(R"(<group name="page_1"><group name="buried">)" + button(store) + "</group>" +
                        R"(<group name="beside">)" + button(store, 1) + "</group>" + button("btn_showpage_1", 2) +
                        button("btn_showpage_9", 3) + button("btn_openapppurchasepage_nothing", 4) +
                        button("btn_showNextAd", 5) + button("content_ad300x250_puzzle", 6) + "</group>" +
                        R"(<group name="page_2" visible="false">)" + button("content_ad300x250_hidden") + "</group>"));
    start();
    serveAdverts();
    advance(500ms);
    // Showing the page again goes through its names again. A button bound a second time would open
    // its link twice and count twice in the statistics.
    click("btn_showpage_1");
    click("buried/" + store);
    click("beside/" + store);
    click("btn_openapppurchasepage_nothing");
    EXPECT_THAT(take(openedLinks), ElementsAre(EndsWith("air.com.quillfengames.seekmoor")));
    EXPECT_THAT(statistics(), Contains(StartsWith("7:")).Times(1));
    EXPECT_EQ(countOnConsole("Unable to determine link URL when trying to open app purchase page for: nothing"), 1);

    click("btn_showpage_9");
    EXPECT_EQ(countOnConsole("Error: the picker has no page_9"), 1);
    // Still there to be clicked, as asking for the missing page_9 has left the current page
    // showing.
    click("btn_showNextAd");
    click("inGameAd");
    EXPECT_THAT(openedLinks, ElementsAre("https://two.example/"));
    for (auto request : server.requests("adverts/*"))
        EXPECT_EQ(request.query["g"], "puzzle");
}

TEST_F(Picker, IncompleteNamesAreLoggedAndTheRestWorks)
{
    const Lines incomplete{"content",      "content_ad300x250",     "content_webview",         "btn",
                           "btn_showpage", "btn_moregamescategory", "btn_openapppurchasepage", "btn_loadgame"};
    // These names ask for nothing the picker knows, or sit on the wrong kind of node, and must
    // pass without a line on the console.
    std::string children;
    for (const char* meaningless : {"event", "event_reportGameState", "btn_dance", "content_", "txt_playerName", "_"})
        children += button(meaningless);
    for (const std::string& name : incomplete)
        children += button(name);
    putInPackage("combopicker.qfm",
                 picker(children + R"(<rect name="page_1" width="1" height="1"/>)" + button(PLAY, 1)));

    startPicker();
    for (const std::string& name : incomplete)
        EXPECT_THAT(consoleLines, Contains(StartsWith("Error: " + name + " is ")));
    // The exact count shows that neither the meaningless names nor page_1, here a mere rectangle,
    // added an error of their own.
    EXPECT_THAT(consoleLines, Contains(StartsWith("Error: ")).Times(static_cast<int>(incomplete.size())));
    play();
    EXPECT_TRUE(isShown("quitBtn"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Picker, AMarkerRaisesItsLocationForTheOverlays)
{
    // The marker lies on a hidden page, so its location is raised when that page is shown, not
    // when the picker starts.
    putInPackage("combopicker.qfm", picker(button("btn_showpage_2") + R"(<group name="page_2" visible="false">)" +
                                           button("event_reportGameState_message_more", 1) + "</group>"));
    startPicker({{"ovr", "testingMessage"}, {"var", "testingMessage,Raised"}});
    EXPECT_THAT(shownTexts(), Not(Contains("Raised")));
    click("btn_showpage_2");
    EXPECT_THAT(shownTexts(), Contains("Raised"));
}

TEST_F(Picker, TheBackKeyLeavesAGameUnlessTheGameHandlesIt)
{
    startPicker({{"stg", "noScale"}});
    resizeWindow({1200, 700});
    play();
    EXPECT_FALSE(isShown("comboPicker"));
    EXPECT_EQ(rt::stage().scaleMode(), rt::ScaleMode::ExactFit);
    // Drops the notices of the game's start, so that the lists below hold just what the Back key
    // caused.
    takeNotices();

    game().setHandlesBackButton(true);
    EXPECT_FALSE(pressKey(rt::Key::Back));
    EXPECT_THAT(takeNotices(), ElementsAre("qfUserPressedBackButton"));

    // The statistics below give the visit as 2: the 2.9 s are cut to whole seconds, not rounded up
    // to 3.
    advance(2900ms);
    game().setHandlesBackButton(false);
    EXPECT_FALSE(pressKey(rt::Key::Back));
    EXPECT_THAT(takeNotices(), ElementsAre("qfwGameQuitting"));
    EXPECT_TRUE(isShown(PLAY));
    EXPECT_EQ(rt::stage().scaleMode(), rt::ScaleMode::NoScale);
    EXPECT_THAT(statistics(), IsSupersetOf({"31:com.example.testgame", "32:com.example.testgame,2"}));
    EXPECT_FALSE(exitStatus);
}

TEST_F(Picker, TheBackKeyReturnsFromAGameThatCannotBeLoaded)
{
    removeFromPackage("game.qfm");
    startPicker();
    play();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("could not load game")));
    // Back must work even though no game ever came up to be asked whether it handles the key.
    pressKey(rt::Key::Back);
    EXPECT_TRUE(isShown(PLAY));
}

} // namespace
