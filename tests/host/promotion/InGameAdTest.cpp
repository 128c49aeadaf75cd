/*
 * Checks the box for house adverts, mostly through the messages that a game sends and at the end
 * on a box made directly. The loopback server plays the selector that lists the adverts and also
 * serves their pictures. Pictures differ in width, so `shownWidth` tells which advert is showing.
 * Loading runs in the background: after a request to show, `finishLoading` has to run before
 * anything is checked, and `showAd` does both.
 */
#include "host/promotion/InGameAd.h"
#include "OverlayFixture.h"
#include "host/core/FileStorage.h"
#include "support/Hostile.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace testing;
using namespace std::chrono_literals;

struct HouseAdverts : test::OverlayFixture
{
    static constexpr char SELECTOR[] = "adverts/selector/ads/";

    static std::string row(const std::string& id, const std::string& imageUrl)
    {
        return "<advert id='" + id + "' imageUrl='" + imageUrl + "' link='https://store.example/" + id + "'/>";
    }

    /// The selector lists adverts whose pictures have these widths, which are their ids too.
    void serveAdverts(std::initializer_list<int> widths)
    {
        std::string rows;
        for (const int width : widths) {
            // The width serves as the id, as the picture's path on the server and as the end of
            // its link, so one number identifies an advert in every check.
            const std::string id = std::to_string(width);
            server.reply(id, test::plainJpeg({static_cast<double>(width), 40}, {}));
            rows += row(id, server.url(id));
        }
        server.reply(SELECTOR, "<adverts>" + rows + "</adverts>");
    }

    void showAd(double x = 100, double y = 50)
    {
        game().send("qfShowAd", {x, y});
        finishLoading();
    }

    void finishLoading()
    {
        settle();
        advance(0ms);
        settle();
    }

    /// 0 for a box that is empty or not there.
    double shownWidth() const { return isShown("inGameAd") ? placeOf("inGameAd").width : 0; }
};

TEST_F(HouseAdverts, ComeOverHttpCycleAndOpenTheirLinks)
{
    start();
    serveAdverts({10, 20, 30});
    // The fraction is cut and not rounded: 100.9 puts the box at 100.
    showAd(100.9, 50);

    EXPECT_EQ(server.requests(SELECTOR).at(0).rawQuery, "d=amazon&g=com.example.test");
    EXPECT_EQ(placeOf("inGameAd"), (rt::Rect{100, 50, 10, 40}));
    // The box starts on the picture of width 10, so four steps give 20, 30, then 10 again past the
    // end, and 20.
    for (const double width : {20, 30, 10, 20}) {
        game().send("qfShowNextAd");
        EXPECT_EQ(shownWidth(), width);
    }
    click("inGameAd");
    EXPECT_THAT(openedLinks, ElementsAre("https://store.example/20"));
    // The entry for the click ends in the id of the advert that was showing, 20.
    EXPECT_THAT(statistics(), AllOf(Contains("9").Times(1), Contains("5:20")));

    // Showing the ad anew starts again from the first advert of the list, not from the one shown
    // last.
    showAd(0, 0);
    EXPECT_EQ(placeOf("inGameAd"), (rt::Rect{0, 0, 10, 40}));
    game().send("qfRemoveAd");
    // After the removal a step to the next advert must not bring the box back.
    game().send("qfShowNextAd");
    EXPECT_FALSE(isShown("inGameAd"));

    showAd();
    game().send("qfRequestQuitGame");
    EXPECT_FALSE(isShown("inGameAd"));
}

TEST_F(HouseAdverts, OnlyTheStartOfAnEndlessListIsLoaded)
{
    start();
    std::string rows;
    for (int id = 0; id < 500; ++id)
        rows += row(std::to_string(id), server.url("poster"));
    server.reply(SELECTOR, "<adverts>" + rows + "</adverts>");
    showAd();
    // The adverts share one address, yet it is asked for once per advert, so the requests count
    // the adverts that were kept.
    EXPECT_THAT(server.requests("poster"), SizeIs(50));
    EXPECT_THAT(consoleLines, Contains("the list has more than 50 adverts: the rest are left out"));
}

std::size_t heapBytes()
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer brings its own allocator, whose memory the figures of `mallinfo2` do not
    // cover.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped on their own and counted apart from the heap proper. Pictures of
    // some megabytes would be missed without the second term.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

TEST_F(HouseAdverts, HoldNothingOfTheirPicturesWhileTheyWaitAndStillShowThemAll)
{
    start();
    std::string rows;
    for (int width = 1000; width < 1010; ++width) {
        const std::string id = std::to_string(width);
        server.reply(id, test::storedPng(width, 1000));
        rows += row(id, server.url(id));
    }
    server.reply(SELECTOR, "<adverts>" + rows + "</adverts>");
    // Measured once the pictures have been handed to the server, so that the copies kept for
    // serving are not charged to the adverts.
    const std::size_t before = heapBytes();

    showAd();
    // One file of 3 MB and its 4 MB of pixels fit under 8 MiB. Ten files kept at once would take
    // 30 MB.
    EXPECT_LT(heapBytes() - before, 8 << 20) << "each picture has 3 MB, and the one that is shown 4 MB of pixels";
    for (int width = 1000; width < 1010; ++width) {
        EXPECT_EQ(shownWidth(), width);
        game().send("qfShowNextAd");
    }
    EXPECT_THAT(debugLog, Not(Contains(StartsWith("can't smooth ad"))));
}

TEST_F(HouseAdverts, ScaleWithTheStageAndBySetting)
{
    // The window is one and a half times 1024 by 600, so the corner at 100, 50 lands at 150, 75
    // and a picture of 40 becomes 60 wide. The setting 0.5 halves that to 30, while a word or an
    // absurd number leaves it at 60.
    const std::pair<const char*, double> cases[] = {{"0.5", 30}, {"big", 60}, {"1e30", 60}};
    for (const auto& [scale, width] : cases) {
        start({{"stg", "noScaleForced"}, {"ads", scale}});
        resizeWindow({1536, 900});
        serveAdverts({40});
        showAd();
        EXPECT_EQ(placeOf("inGameAd"), (rt::Rect{150, 75, width, width})) << scale;
    }
}

TEST_F(HouseAdverts, FallBackOnceToThePackagedList)
{
    addExtension("sdk.nook");
    // A malformed list that did arrive leaves the box empty. An error status, an empty reply or a
    // list without adverts leads to the packaged list, whose picture is 300 wide.
    const std::pair<test::LoopbackServer::Response, double> cases[] = {
        {{"<adverts><advert", 200}, 0}, {{"", 500}, 300}, {{"", 200}, 300}, {{"<adverts/>", 200}, 300}};
    start({{"ctx", "nook"}});
    for (const auto& [response, width] : cases) {
        server.respond(SELECTOR, response);
        showAd();
        EXPECT_EQ(shownWidth(), width) << response.body << response.status;
    }
    click("inGameAd");
    EXPECT_THAT(callLines("sdk.nook"), ElementsAre(R"(openShopDetails["2940000000001"])"));

    putInPackage("ads/adverts-nook.xml", "<adverts/>");
    consoleLines.clear();
    showAd();
    EXPECT_EQ(shownWidth(), 0);
    // One line for the server's empty list and one for the packaged one. The empty packaged list
    // must not start another round.
    EXPECT_THAT(consoleLines, Contains("Ad Loaded successfully.").Times(2));
}

TEST_F(HouseAdverts, AStoreWithoutTheSelectorReadsOnlyThePackage)
{
    start({{"ctx", "ark"}});
    showAd();
    EXPECT_EQ(shownWidth(), 0);
    EXPECT_THAT(consoleLines, Contains(StartsWith("[ERROR] could not load ad from server.")).Times(1));

    for (const std::string store : {"appworld", "kindle"}) {
        // The lists of other stores are tried under this store's file name, which shows that they
        // can be read without starting as those stores.
        putInPackage("ads/adverts-ark.xml", readFromPackage("ads/adverts-" + store + ".xml"));
        showAd();
        EXPECT_EQ(placeOf("inGameAd"), (rt::Rect{100, 50, 300, 250})) << store;
    }
    EXPECT_THAT(server.requests(SELECTOR), IsEmpty());
}

TEST_F(HouseAdverts, APictureThatCannotOrMayNotBeHadLeavesItsAdvertEmpty)
{
    start();
    // The picture itself is good, so where its address points must be the reason for refusing it.
    host::FileStorage::storeFile("own.jpg", test::plainJpeg({10, 10}, {}));
    const std::string ownFile = rt::appStorage().resolve("own.jpg")->string();
    const std::string upwards = std::filesystem::relative(ownFile, rt::package().path()).string();
    server.reply("smudge", "no picture");
    const Lines bad{"storage:own.jpg", ownFile, "file://" + ownFile,  upwards,
                    "game.qfm",        "",      server.url("smudge"), server.url("missing")};
    std::string rows;
    for (const std::string& imageUrl : bad)
        rows += row("bad", imageUrl);
    server.reply(SELECTOR, "<adverts>" + rows + row("good", "ads/seekmoor.jpg") + "</adverts>");

    showAd();

    // An advert without a picture keeps its turn as an empty box, so eight steps lead past the bad
    // ones to the good one.
    for (const std::string& imageUrl : bad) {
        EXPECT_EQ(shownWidth(), 0) << imageUrl;
        game().send("qfShowNextAd");
    }
    EXPECT_EQ(shownWidth(), 300);
    // These two are the packaged `game.qfm` and the server's "smudge": both can be read but hold
    // no picture. The other six are not loaded at all.
    EXPECT_THAT(debugLog, Contains(StartsWith("can't smooth ad: ")).Times(2)) << "two have come, but are no pictures";
    EXPECT_THAT(debugLog, Contains(StartsWith("could not load ad picture:")).Times(bad.size() - 2));
}

TEST_F(HouseAdverts, AListThatArrivesLateRespectsHidingAndShutdown)
{
    start();
    serveAdverts({10, 20});
    // The id holds characters that have a meaning in a query. Unescaped, it would add a second `d`
    // to the address.
    host::InGameAd box(rt::stage(), *application().ctx, "a&d=b c");
    // A shutdown may come before any loading, and the box can still be used afterwards.
    box.shutdownAd();
    box.loadAndShowAd(0, 0);
    // The box is hidden before its list has come, so the arrival must not make it visible.
    box.hideAd();
    finishLoading();
    EXPECT_EQ(server.requests(SELECTOR).at(0).rawQuery, "d=amazon&g=a%26d%3Db%20c");
    EXPECT_FALSE(isShown("inGameAd"));
    // The step counts even while the box is hidden: it moves from 10 to 20, and 20 is what shows
    // next.
    box.showNextAd();
    box.showAd();
    EXPECT_EQ(shownWidth(), 20);

    box.shutdownAd();
    box.loadAndShowAd(0, 0);
    box.showAd();
    game().send("qfShowAd", {0, 0});
    game().send("qfRemoveAd");
    finishLoading();
    EXPECT_FALSE(isShown("inGameAd"));
    // Three loads were started in this test, by the box and by the game, yet "9" is noted once.
    EXPECT_THAT(statistics(), Contains("9").Times(1));
}

} // namespace
