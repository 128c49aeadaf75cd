/*
 * Opens the page of further games as a real web page over the stage and checks how links, keys,
 * taps and failures end it. The served page runs its steps one by one and waits before each for a
 * reply that the server holds back, so `nextStep` decides when the page acts. Whether the overlay
 * is open and whether the page is painted are asked separately, through `isOpen` and `pageCovers`,
 * because closing must undo both.
 */
#include "OverlayFixture.h"

#include <QWidget>

namespace {

using namespace testing;
using namespace std::chrono_literals;

struct MoreGames : test::OverlayFixture
{
    static constexpr char PAGE[] = "moregames/v/2/amazon/com.example.test/";

    void open() { game().send("qfRequestShowMoreGames"); }
    bool isOpen() const { return isShown("moreGames"); }

    /// Serves a magenta page that runs each of `steps` when the test calls `nextStep`.
    void servePage(const std::string& steps = {})
    {
        server.respond("step", {.held = true});
        // The script awaits a fetch before each step, so one request at most is waiting at a time.
        // Without steps the list is empty and the page just stays magenta.
        server.respond(PAGE,
                       {"<body bgcolor=magenta><a id=link href=https://store.example/Two target=_blank></a><script>"
                        "onload = async () => { for (const go of [" +
                            steps + "]) await fetch('/step').then(go) }</script>",
                        200, "text/html"});
    }

    void nextStep()
    {
        ++steps_;
        // The request must have arrived before the held reply is let go. `steps_` is never reset,
        // just as the server's log goes on, so the counts still agree when a test serves a second
        // page.
        waitUntil([this] { return server.requests("step").size() == steps_; });
        server.release();
    }

    static bool pageCovers(int x, int y)
    {
        // The window is grabbed as a widget so that the web page over the stage is in the picture.
        // The cast throws if the window is no widget.
        return dynamic_cast<QWidget&>(rt::stage().window()).grab().toImage().pixelColor(x, y) == Qt::magenta;
    }

private:
    std::size_t steps_ = 0;
};

TEST_F(MoreGames, LinksLeaveTheAppAndOnlyACloseSignalClosesThePage)
{
    // The third step is no close signal: in lower case and without the slash it is handed on like
    // an ordinary link. Only the fourth closes the page.
    servePage("() => location = 'https://store.example/One', () => link.click(), () => location = 'wrapper://close',"
              "() => location = 'wrapper://CLOSE/'");
    start();
    // This empties the notices of the start, so the later check sees just those of the overlay.
    takeNotices();
    open();
    EXPECT_THAT(shownTexts(), ElementsAre("Loading..."));
    // A tap while the page is still loading must not close the overlay, or the page would never
    // come to cover the window.
    click("moreGames");
    waitUntil([] { return pageCovers(0, 0) && pageCovers(1023, 599); });

    for (std::size_t links = 1; links <= 3; ++links) {
        nextStep();
        waitUntil([&] { return openedLinks.size() == links; });
        EXPECT_TRUE(pageCovers(500, 300));
    }
    EXPECT_THAT(openedLinks, ElementsAre("https://store.example/One", "https://store.example/Two", "wrapper://close"));

    nextStep();
    waitUntil([this] { return !isOpen(); });
    EXPECT_FALSE(pageCovers(500, 300));
    EXPECT_THAT(takeNotices(), ElementsAre("qfwMoreGamesShowing", "qfwMoreGamesDismissed"));

    servePage("() => location = 'HTTP://WRAPPER.CLOSE'");
    open();
    nextStep();
    waitUntil([this] { return !isOpen(); });
    // Still three: the address that closes the page is not opened as a link as well.
    EXPECT_THAT(openedLinks, SizeIs(3));
    EXPECT_THAT(statistics(), Contains("3").Times(2));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MoreGames, ThePageFollowsTheWindowAndTheBackKeyClosesIt)
{
    servePage();
    build.renderMode = "gpu";
    start({{"stg", "noScaleForced"}});
    application().ctx->yOffset = 20;
    open();
    // An offset of 20 is kept free at the top and at the bottom: of 600 rows the page takes 20 to
    // 579.
    waitUntil([] { return pageCovers(0, 20) && pageCovers(1023, 579); });
    EXPECT_FALSE(pageCovers(0, 19) || pageCovers(0, 580));

    resizeWindow({1300, 700});
    waitUntil([] { return pageCovers(1299, 679); });
    // The height is 700 less twice 20, which is 660, so the last row of the page is 679.
    EXPECT_EQ(placeOf("moreGames"), (rt::Rect{0, 20, 1300, 660}));

    EXPECT_FALSE(pressKey(rt::Key::Back));
    EXPECT_FALSE(isOpen() || pageCovers(500, 300));
}

TEST_F(MoreGames, WithoutAServerTheErrorShowsAndATapClosesIt)
{
    // Two ways to get no page: the address of a temporary server that was given nothing to serve,
    // and no address at all.
    for (const std::string& address : {test::LoopbackServer().url(), std::string()}) {
        build.settings["moreGamesUrl"] = address;
        start();
        open();
        advance(0ms);
        waitUntil([this] { return logged("load error on more games page."); });
        EXPECT_THAT(shownTexts(), ElementsAre("This feature requires an internet connection.\n"
                                              "Please use your back button to return to the game."));
        click("quitBtn");
        // The tap lands where the game has its quit button. It must close the message and not
        // reach the game, so there is no exit status.
        EXPECT_FALSE(isOpen() || exitStatus);
    }
}

TEST_F(MoreGames, TheAddressNamesThePlatformTheGameAndTheDeveloper)
{
    // Offline, so that nothing is asked of these hosts.
    build.description["loc"] = "true";
    // One address ends without a slash and the other with one. Both must give exactly one slash
    // before "v".
    build.settings["moreGamesUrl"] = "https://games.example";
    build.settings["partnerGamesUrl"] = "https://partner.example/p/";
    start({{"ctx", "googleplay"}, {"dev", "default"}});
    open();
    EXPECT_THAT(debugLog, Contains("MoreGames URL: https://games.example/v/2/googleplay/com.example.test/"));

    // Here the developer's name ends the address, whereas "default" left no trace in the one
    // before.
    start({{"dev", "fen"}});
    game().call("showMorePocketChangeGames");
    EXPECT_THAT(debugLog, Contains("MoreGames URL: https://partner.example/p/v/2/amazon/com.example.test/fen/"));
}

TEST_F(MoreGames, ThePackagedPictureFillsTheScreenAndATapClosesIt)
{
    const std::pair<const char*, Table> cases[] = {{"landscape", {{"ctx", "ark"}}}, {"portrait", {{"loc", "true"}}}};
    for (const auto& [aspectRatio, settings] : cases) {
        build.aspectRatio = aspectRatio;
        start(settings);
        open();
        advance(0ms);
        // The last child lies on top, and it must span the stage in either orientation.
        EXPECT_EQ(shown<rt::Container>("moreGames").children().back()->bounds(),
                  (rt::Rect{0, 0, rt::stage().stageWidth(), rt::stage().stageHeight()}));
        click("moreGames");
        EXPECT_FALSE(isOpen());
        settle();
    }
    EXPECT_THAT(statistics(), Contains("3").Times(2));
    EXPECT_THAT(server.requests("moregames/*"), IsEmpty());

    // The last round ran in portrait, so this is the picture in use. Without it a tap has nothing
    // to close, and the back key remains as the way out.
    removeFromPackage("moregamesP.jpg");
    open();
    advance(0ms);
    click("moreGames");
    EXPECT_TRUE(isOpen());
    pressKey(rt::Key::Back);
    EXPECT_FALSE(isOpen());
}

} // namespace
