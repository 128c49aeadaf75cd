/*
 * Lays overlays that are described in XML over a game and checks them by their texts, their places
 * and the pixels of the window. A test packs descriptions with `addOverlay`, names them in the
 * setting "ovr" and then reports a location, which decides which overlays show and with which
 * menu. Packaged files must be in place before the overlay is loaded. The last tests add a
 * downloaded copy in storage, which is preferred to the packaged one until it proves unusable or
 * too slow.
 */
#include "OverlayFixture.h"
#include "host/core/ContentGuard.h"
#include "host/core/FileStorage.h"
#include "host/promotion/overlays/OverlayManager.h"
#include "host/services/DeviceSharedObject.h"
#include "runtime/display/TextField.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using host::ContentGuard;
using host::DeviceSharedObject;

struct Overlays : test::OverlayFixture
{
    /// A menu that shows its own id.
    static std::string menu(const std::string& id)
    {
        // The id doubles as the text, so `shownTexts` tells which menu is showing.
        return "<menu id='" + id + "'><item type='static' medium='text' width='99' height='20' text='" + id +
               "'/></menu>";
    }

    /// Starts with one overlay, "test", whose menu "root" is showing.
    void showItems(const std::string& items, const std::string& otherMenus = {}, Table settings = {})
    {
        // No default menu is named, so the overlay opens with "root".
        addOverlay("test", "<config visibleOn='here'/><menu id='root'>" + items + "</menu>" + otherMenus);
        // This leaves an "ovr" of the caller's own as it is, so a test can register further
        // overlays or the same one twice.
        settings.try_emplace("ovr", "test");
        start(settings);
        report("here");
    }

    static std::uint32_t colourAt(int x, int y)
    {
        rt::Bitmap window = rt::stage().snapshot();
        // Pixels lie row by row, and the mask drops the alpha byte, so that colours compare as
        // plain RGB. The point must lie inside the window, since nothing checks it here.
        return window.surface().pixels()[y * window.surface().size().width + x] & 0xFFFFFF;
    }

    // What the game itself paints. Finding it at a point means that no overlay has drawn there.
    static constexpr std::uint32_t GAME_COLOUR = 0x204060;

    /// Starts with the overlay "test" downloaded, visible on those locations, showing "downloaded" where its packaged
    /// copy shows "packaged".
    void startWithDownload(const std::string& visibleOn)
    {
        addOverlay("test", "<config visibleOn='" + visibleOn + "' defaultMenu='packaged'/>" + menu("packaged"));
        start();
        // The download goes into the storage after one start without the overlay. The second start
        // registers the overlay and finds the file there.
        host::FileStorage::storeFile(
            "test.qfm",
            assetModule({{"test.xml", "<promotion><config visibleOn='" + visibleOn + "' defaultMenu='downloaded'/>" +
                                          menu("downloaded") + "</promotion>"}}));
        start({{"ovr", "test"}});
    }

    /// Spends processor time as the work of the overlay "test", wherever that work would be.
    void spendAsTheOverlay(rt::Milliseconds time)
    {
        // Time is charged to the overlay for as long as this object lives, so it needs a name and
        // has to come before the work.
        const rt::Charging charging(shown("test").tallyAround());
        spendProcessor(time);
    }
};

TEST_F(Overlays, TheLocationAndTheStoreChooseWhatShows)
{
    const std::string menus = menu("root") + menu("usual") + menu("special") + menu("yes") + menu("no");
    // The space after the comma belongs to the name: the overlay shows on "a" but not on "b".
    addOverlay("plain", "<config visibleOn='a, b'/>" + menus);
    // Attributes named after a location choose the menu for it. "e" is not among the visible
    // locations, so its entry has no effect and the overlay stays on "special", which `autoHide`
    // off keeps in place.
    addOverlay("sticky", "<config visibleOn='c,d' autoHide='false' defaultMenu='usual' d='special' e='root'/>" + menus);
    // The rule of `initialMenu` goes before the menu named for "e", so "special" does not show
    // here.
    addOverlay("ruled", "<config visibleOn='e' e='special'><initialMenu type='determinedByVariable' varName='{key}' "
                        "ifTrue='yes' ifFalse='no'/></config>" +
                            menus);
    addOverlay("nowhere", "<config/>" + menus);
    // "{key}" stands for the value of a start variable, so the rule looks at the stored variable
    // "wanted".
    start({{"ovr", "plain;sticky;ruled;nowhere"}, {"var", "key,wanted"}});

    const std::pair<const char*, Lines> steps[] = {{"a", {"root"}},  {"b", {}},          {"", {}},
                                                   {"c", {"usual"}}, {"d", {"special"}}, {"e", {"no", "special"}}};
    for (const auto& [location, texts] : steps) {
        report(location);
        EXPECT_EQ(shownTexts(), texts) << location;
    }
    // A stored boolean does not count as true. Only the text "true" makes the rule choose "yes".
    DeviceSharedObject::write("wanted", true);
    report("e");
    EXPECT_TRUE(showsText("no"));
    DeviceSharedObject::write("wanted", "true");
    report("e");
    EXPECT_TRUE(showsText("yes"));
}

TEST_F(Overlays, OnlyTheLastLocationWaitsForTheModule)
{
    addOverlay("test", "<config visibleOn='a,b' autoHide='false' a='first' b='second'/>" + menu("second") +
                           "<menu id='first'><enterAction action='setVar,first,seen'/></menu>");
    start();

    host::OverlayManager::registerOverlay("test");
    // Both locations are reported before the module has had time to load, so the first is already
    // out of date when it comes.
    report("a");
    report("b");
    advance(0ms);

    EXPECT_THAT(shownTexts(), ElementsAre("second"));
    // Entering the menu "first" would have set this variable, so its absence shows that the menu
    // was not even entered for a moment.
    EXPECT_TRUE(DeviceSharedObject::read("first").isNull());
}

TEST_F(Overlays, TheStoresStartUpMessageIsALocation)
{
    server.reply("dso/*", R"({"subObjects": {"air.com.example.test_message": "sale"}})");
    addOverlay("test", "<config visibleOn='sale'/>" + menu("root"));

    launch({{"ovr", "notifyDynamic;quickLaunch;test"}, {"dso", "a,b"}});
    settle();
    advance(1s);

    // The test reports no location itself: the value "sale" that the server gave must have acted
    // as one.
    EXPECT_THAT(shownTexts(), ElementsAre("root"));
}

TEST_F(Overlays, TheRegistrationAlignsOverTheDescription)
{
    addOverlay("test",
               "<config visibleOn='here' width='400' height='100' alignX='right' alignY='center'/>"
               "<menu id='root'><item type='static' medium='rect' name='box' width='400' height='100'/></menu>");
    // On 1024 by 600, a box of 400 by 100 stands at 1024 - 400 = 624 when right and at (600 - 100)
    // / 2 = 250 when centred. An alignment in the registration replaces both axes of the
    // description: with "bottom" alone the box goes to the left edge and not to the right one.
    const std::pair<const char*, rt::Point> cases[] = {{"test", {624, 250}},
                                                       {"test,bottom,center", {312, 500}},
                                                       {"test,bottom", {0, 500}},
                                                       {"test,up,right", {624, 0}}};
    for (const auto& [entry, corner] : cases) {
        start({{"ovr", entry}});
        report("here");
        EXPECT_EQ(placeOf("box"), (rt::Rect{corner.x, corner.y, 400, 100})) << entry;
    }

    start({{"ovr", "test"}, {"stg", "noScaleForced"}});
    resizeWindow({2048, 900});
    report("here");
    // Each axis has its own scale: 2048 / 1024 doubles 624 and 400, and 900 / 600 makes 250 into
    // 375 and 100 into 150.
    EXPECT_EQ(placeOf("box"), (rt::Rect{1248, 375, 800, 150}));
    resizeWindow({512, 300});
    EXPECT_EQ(placeOf("box"), (rt::Rect{312, 125, 200, 50}));

    build.aspectRatio = "portrait";
    start({{"ovr", "test"}});
    report("here");
    // The portrait stage is 600 by 1024, which gives 600 - 400 = 200 and (1024 - 100) / 2 = 462.
    EXPECT_EQ(placeOf("box"), (rt::Rect{200, 462, 400, 100}));
}

TEST_F(Overlays, ABackgroundCoversTheGameOnTheOverlaysLayer)
{
    // Without an alpha the background is invisible, yet it still has to keep the pointer from the
    // game.
    addOverlay("clear", "<config visibleOn='clear' defaultMenu='none'><background type='black'/></config>");
    addOverlay("top", "<config visibleOn='both' layerPosition='99'><background type='white' alpha='1'/></config>");
    addOverlay("low", "<config visibleOn='both'><background type='black' alpha='1'/></config>");
    start({{"ovr", "clear;top;low"}});

    report("clear");
    click("quitBtn");
    // The game's colour is unchanged although the click on its quit button did not get through.
    EXPECT_EQ(colourAt(5, 5), GAME_COLOUR);
    EXPECT_FALSE(exitStatus);

    report("both");
    // "low" names no layer and lands directly above the game, although it was registered last. The
    // layer 99 is past the number of children and means the top.
    EXPECT_EQ(rt::stage().children()[1]->name(), "low");
    EXPECT_EQ(rt::stage().children().back()->name(), "top");
    EXPECT_EQ(colourAt(1023, 599), 0xFFFFFF);
}

TEST_F(Overlays, ItemsAreDrawnAsDescribed)
{
    // The first shape is stretched from 10 to 20 wide, which is why it is probed at 15. Colours
    // are given in hexadecimal as well as in decimal, where 16777215 is white.
    showItems(R"(
        <item type='static' medium='rectFilled' width='10' height='10' color='0xFF0000' scaleX='2'/>
        <item type='static' medium='rectFilled' x='20' width='10' height='10' color='16777215' alpha='.8'/>
        <item type='static' medium='rect' x='30' width='10' height='10' color='0xFF0000'/>
        <item type='static' medium='rectFilled' x='40' width='10' height='10' visible='yes'/>
        <item type='other' medium='rectFilled' x='50' width='10' height='10'/>
        <item type='static' medium='bitmap' name='frog' source='smallSad.png' x='5' y='200' width='9' scaleY='0.5'/>
        <item type='static' medium='text' name='words' y='100' width='300' height='66' fontsize='14' color='0x00FF00'
              align='right' bold='true' font='Arial' text='{who}\nand {nobody}'/>)",
              {}, {{"ovr", "quickLaunch;test"}, {"var", "who,you"}});

    EXPECT_EQ(colourAt(15, 5), 0xFF0000);
    // White at 0.8 over the game's red of 0x20 gives 204 + 6.4 = 210.4. The tolerance leaves room
    // for rounding.
    EXPECT_NEAR(colourAt(25, 5) >> 16, 0.8 * 0xFF + 0.2 * 0x20, 1.5);
    // An unfilled rectangle, a `visible` that is neither true nor false and an unknown type all
    // leave the game in view.
    for (const int x : {35, 45, 55})
        EXPECT_EQ(colourAt(x, 5), GAME_COLOUR) << x;
    // The picture keeps its own width of 104 in spite of the stated 9, while `scaleY` does halve
    // its height to 52.
    EXPECT_EQ(placeOf("frog"), (rt::Rect{5, 200, 104, 52}));

    const auto& item = dynamic_cast<rt::Container&>(*shown<rt::Container>("words").children().at(0));
    const auto& field = dynamic_cast<rt::TextField&>(*item.children().at(0));
    // The backslash and the "n" reach the overlay as two characters and become a line break. A
    // variable that is not set reads "null".
    EXPECT_EQ(field.text(), "you\nand null");
    // The text is centred in the item's height of 66 and then raised by one pixel.
    EXPECT_EQ(field.y(), (66 - field.textSize().height) / 2 - 1);
    // The description asks for Arial, but the text is set in the face that the program carries.
    EXPECT_EQ(field.format(),
              (rt::TextFormat{
                  .font = "Cooper Black", .size = 14, .color = {0x00FF00}, .bold = true, .align = rt::Align::Right}));
}

TEST_F(Overlays, OnlyAButtonActsAndItKeepsTheReleaseToItself)
{
    // The shadow lies 50 to the right of a square 50 wide, so 75, 25 shows the shadow alone. The
    // glow states a distance downwards that it must not follow, which 25, 75 checks. The second
    // button lies over the first and is deaf to the pointer, so it must let it through.
    showItems(R"(
        <item type='button' medium='rectFilled' width='50' height='50' action='setVar,{key},on'>
            <filter type='dropShadow' color='255' angle='0' distance='50' blurX='0' blurY='0'><rollover color='0xFF00'/></filter>
            <filter type='glow' distance='50' angle='90'/>
        </item>
        <item type='button' medium='rect' width='50' height='50' action='setVar,deaf,on' mouseEnabled='false'/>
        <item type='static' medium='rect' x='200' width='50' height='50' action='setVar,static,on'/>)",
              {}, {{"var", "key,button"}});
    int releases = 0;
    const auto listener = rt::stage().addEventListener(rt::PointerEvent::UP, [&releases] { ++releases; });

    // The press happens away from the button. Moving onto it and letting go there is enough to set
    // it off.
    press({500, 300});
    moveTo({25, 25});
    EXPECT_EQ(colourAt(75, 25), 0x00FF00);
    release({25, 25});
    // The listener on the stage hears nothing, because the button keeps the release from going
    // further.
    EXPECT_EQ(releases, 0);
    click(rt::Point{225, 25});

    // The pointer has left the button for the static item, so the shadow is back from its rollover
    // green to blue.
    EXPECT_EQ(colourAt(75, 25), 0x0000FF);
    EXPECT_EQ(colourAt(25, 75), GAME_COLOUR);
    EXPECT_EQ(DeviceSharedObject::read("button"), "on");
    EXPECT_TRUE(DeviceSharedObject::read("deaf").isNull());
    EXPECT_TRUE(DeviceSharedObject::read("static").isNull());
}

TEST_F(Overlays, AShadowCanBeInnerOrKnockTheItemOutAndATextCanTakeTheDevicesFont)
{
    // White squares, each with a red shadow 20 pixels to its right.
    const auto square = [](const std::string& item, const std::string& switches, const std::string& rollover = {}) {
        // Blur softens the shadow's edges by a few pixels, so a probe must keep some distance from
        // them to find a plain colour.
        return "<item " + item +
               " medium='rectFilled' width='40' height='40' color='0xFFFFFF'><filter type='dropShadow' "
               "color='0xFF0000' angle='0' distance='20' blurX='4' blurY='4' " +
               switches + ">" + rollover + "</filter></item>";
    };
    showItems(square("type='static'", "knockout='true'") + square("type='static' x='100'", "inner='true'") +
              square("type='static' x='200'", "inner='true' knockout='true'") +
              square("type='button' x='300' action='setVar,pressed,yes'", "", "<rollover knockout='true'/>") + R"(
        <item type='static' medium='text' y='100' width='300' height='40' fontsize='30' color='0xFFFFFF' text='Mirebloom'/>
        <item type='static' medium='text' y='150' width='300' height='40' fontsize='30' color='0xFFFFFF' text='Mirebloom'
              embedFont='false'/>)");
    constexpr std::uint32_t RED = 0xFF0000;
    constexpr std::uint32_t WHITE = 0xFFFFFF;

    // The first square spans 0 to 40 and its shadow 20 to 60: 30 lies in both and is cut out,
    // while 50 lies in the shadow alone. For the inner shadow of the second, the red strip runs
    // from 100 to about 120.
    const std::pair<rt::Point, std::uint32_t> probes[] = {
        {{30, 20}, GAME_COLOUR}, {{50, 20}, RED},          // knocked out: only the shadow, with the square cut out
        {{103, 20}, RED},        {{137, 20}, WHITE},       // inner: inside the lit edge, and far from it
        {{95, 20}, GAME_COLOUR}, {{150, 20}, GAME_COLOUR}, // nothing outside the square
        {{203, 20}, RED},        {{230, 20}, GAME_COLOUR}, // inner and knocked out: the inner shadow alone
        {{320, 20}, WHITE},      {{350, 20}, RED}};        // the button, until the pointer is over it
    for (const auto& [at, colour] : probes)
        EXPECT_EQ(colourAt(at.x, at.y), colour) << at.x;

    moveTo({320, 20});
    EXPECT_EQ(colourAt(320, 20), GAME_COLOUR);
    EXPECT_EQ(colourAt(350, 20), RED);
    release({320, 20});
    EXPECT_EQ(DeviceSharedObject::read("pressed"), "yes") << "a knocked-out button still takes the pointer";
    moveTo({500, 300});
    EXPECT_EQ(colourAt(320, 20), WHITE);

    // Each text is drawn in the face that it asks for: the one that the program carries for "Cooper Black", or with
    // `embedFont` off the device's own font of that name. The faces make the word of different widths.
    const auto inkWidth = [](const rt::Bitmap& bitmap, const rt::Rect& area, std::uint32_t blank) {
        // Starting from the infinities lets the first inked pixel set both ends. An area without
        // ink gives minus infinity, which fails the comparisons instead of passing for a width.
        double left = INFINITY;
        double right = -INFINITY;
        // The halves aim at the middle of a pixel.
        for (double y = area.y + 0.5; y < area.bottom(); ++y) {
            for (double x = area.x + 0.5; x < area.right(); ++x) {
                if (bitmap.pixel({x, y}) != blank) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right - left + 1;
    };
    // The expected widths are measured by drawing the same word straight into an empty bitmap, so
    // the test does not depend on the metrics of the fonts installed.
    const auto widthInFace = [&](bool deviceFont) {
        rt::TextField field({.font = "Cooper Black", .deviceFont = deviceFont, .size = 30, .color = {WHITE}});
        field.setText("Mirebloom");
        rt::Bitmap bitmap({300, 40});
        field.drawInto(bitmap);
        return inkWidth(bitmap, {0, 0, 300, 40}, 0);
    };
    const double carried = widthInFace(false);
    const double device = widthInFace(true);
    // The comparisons below allow 2 pixels either way, so widths more than 6 apart cannot both
    // pass for the same face. Without that gap they would prove nothing, so the test stops here.
    ASSERT_GT(std::abs(carried - device), 6) << "the two faces cannot be told apart";

    const rt::Bitmap window = rt::stage().snapshot();
    // A point below both texts gives the plain colour of the game, against which their ink is
    // found.
    const std::uint32_t background = window.pixel({0.5, 199.5});
    EXPECT_NEAR(inkWidth(window, {0, 100, 300, 40}, background), carried, 2);
    EXPECT_NEAR(inkWidth(window, {0, 150, 300, 40}, background), device, 2);
}

TEST_F(Overlays, AButtonOutlivesItsMenuAndMenusThatCallEachOtherEnd)
{
    // "ping" enters "pong" and itself, and "pong" enters "ping", so the entering would not end by
    // itself. The button's first action also removes the menu that the button is in, yet the three
    // after it must still run.
    showItems(
        "<item type='button' medium='rect' name='go' width='50' height='50' "
        "action='showMenu,ping;showMenu,last;openApp,seekmoor;close,nobody'/>",
        "<menu id='ping'><enterAction action='showMenutest,pong'/><enterAction action='showMenutest,ping'/></menu>"
        "<menu id='pong'><enterAction action='showMenutest,ping'/></menu>" +
            menu("last"));

    click("go");

    EXPECT_TRUE(logged("without end"));
    EXPECT_THAT(shownTexts(), ElementsAre("last"));
    EXPECT_THAT(openedLinks, ElementsAre(EndsWith("?p=air.com.quillfengames.seekmoor")));
    // Closing an overlay that nobody has registered passes without an error.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Overlays, ANameRegisteredTwiceClosesTwiceAndComesBack)
{
    showItems("<item type='button' medium='text' name='bye' text='Bye' width='50' height='50' action='close,test'/>",
              {}, {{"ovr", "test;test,bottom"}});
    EXPECT_THAT(shownTexts(), SizeIs(2));
    // The click reaches one of the two buttons, but `close` goes by name and so takes both
    // overlays away.
    click("bye");
    EXPECT_THAT(shownTexts(), IsEmpty());
    // Reporting the same location again is enough to bring closed overlays back.
    report("here");
    EXPECT_THAT(shownTexts(), SizeIs(2));
}

TEST_F(Overlays, WhatCannotBeReadIsLoggedAndSkipped)
{
    putInPackage("junk.qfm", "no archive");
    putInPackage("blank.qfm", assetModule({{"other.xml", "<a/>"}}));
    // The picture inside is not readable, and that makes the whole module fail.
    putInPackage("smudged.qfm", assetModule({{"smudged.xml", "<a><config/></a>"}, {"smudge.png", "no picture"}}));
    // The `config` is never closed, so the end of the root element does not match it.
    addOverlay("torn", "<config visibleOn='here'>");
    addOverlay("idle", menu("root"));
    addOverlay("wild", R"(
        <config visibleOn='here' layerPosition='-3' width='1e300' alignX='right' height='tall'/>
        <menu id='root'>
            <item type='static' medium='bitmap' source='lost.png'/>
            <item type='static' medium='bitmap' source='wild.xml'/>
            <item type='static' medium='rectFilled' name='box' x='-1024' y='NaN' width='20' height='20' color='red'
                  scaleX='1e99' alpha='7'>
                <filter type='dropShadow' blurX='9999' quality='9999' strength='-1' distance='1e12'/>
            </item>
            <item type='static' medium='text' text='Still here' width='9000' height='-5' fontsize='99999' scaleY='100'/>
        </menu>)");
    // Only one menu shows at a time: each has the budget of characters to itself.
    const std::string words = "<item type='static' medium='text' text='" + std::string(40'000, 'w') + "'/>";
    addOverlay("wordy",
               "<config visibleOn='there'/><menu id='a'>" + words + "</menu><menu id='b'>" + words + "</menu>");
    // Twice 40,000 characters in one menu make 80,000, past the limit of 64,000 that each menu of
    // "wordy" keeps.
    addOverlay("wordier", "<config visibleOn='there'/><menu id='root'>" + words + words + "</menu>");
    // The 2100 characters are far below the limit on text, but at 500 by 500 pixels apiece they
    // come to 525,000,000, past the 512,000,000 allowed for painting.
    addOverlay("large", "<config visibleOn='there'/><menu id='root'><item type='static' medium='text' text='" +
                            std::string(2100, 'w') + "' fontsize='500'/></menu>");
    // The closing semicolon leaves an empty name at the end, which explains the expected log line
    // that begins with a space.
    start({{"ovr", "absent;junk;smudged;blank;torn;idle;../game;wild;wordy;wordier;large;"}});
    report("here");

    EXPECT_THAT(debugLog, IsSupersetOf({"absent asset module failed to load.", "junk asset module failed to load.",
                                        "../game asset module failed to load.", " asset module failed to load.",
                                        "blank cannot be shown: blank.xml is missing",
                                        "idle cannot be shown: idle.xml has no config",
                                        "No such picture for an overlay:lost.png"}));
    EXPECT_TRUE(logged("smudge.png") && logged("smudged asset module failed to load."));
    EXPECT_TRUE(logged("torn cannot be shown: torn.xml is malformed"));
    EXPECT_TRUE(logged("wordier cannot be shown: wordier.xml: a menu shows texts of more than 64,000 characters"));
    EXPECT_FALSE(logged("wordy cannot"));
    EXPECT_TRUE(logged("large cannot be shown: large.xml: a menu shows texts that take more than 512,000,000 pixels of "
                       "painting"));
    EXPECT_THAT(debugLog, Contains(StartsWith("Ignoring ")).Times(9));
    EXPECT_THAT(shownTexts(), ElementsAre("Still here"));
    // A `y` that is no number counts as 0, and the absurd `scaleX` leaves the box at its own 20 by
    // 20.
    EXPECT_EQ(placeOf("box"), (rt::Rect{0, 0, 20, 20}));
    // "red" is not a number, so the box is black. An alpha of 7 still paints it opaque.
    EXPECT_EQ(colourAt(10, 10), 0);
    EXPECT_THAT(errors, IsEmpty());
    // The game below must have stayed usable through all of this, down to its own way out.
    click("quitBtn");
    EXPECT_EQ(exitStatus, 0);
}

TEST_F(Overlays, ADownloadThatCannotBeShownGivesWayToThePackagedCopy)
{
    // Each shows its menu of that name first.
    addOverlay("test", "<config visibleOn='here' defaultMenu='packaged'/>" + menu("packaged"));
    const std::string item = "<item type='static' medium='text' width='1000' height='600' text='many'/>";
    std::string items;
    // One more than the 200 items that a menu may hold.
    for (int count = 0; count < 201; ++count)
        items += item;
    // The first two downloads are refused for the reason beside them. The last one is good and
    // must show even though the earlier downloads under the same name have failed.
    const std::pair<std::string, const char*> downloads[] = {
        {"<config visibleOn='here'/><menu id='root'>" + items + "</menu>",
         "test.xml: a menu holds more than 200 items"},
        {"<menu id='root'/>", "test.xml has no config"},
        {"<config visibleOn='here' defaultMenu='downloaded'/>" + menu("downloaded"), ""},
    };
    start();
    for (const auto& [description, reason] : downloads) {
        SCOPED_TRACE(reason);
        host::FileStorage::storeFile("test.qfm",
                                     assetModule({{"test.xml", "<promotion>" + description + "</promotion>"}}));
        start({{"ovr", "test"}});
        report("here");
        advance(0ms);
        if (*reason == '\0') {
            EXPECT_THAT(shownTexts(), ElementsAre("downloaded"));
            // Exchanging the errors for an empty list gives the next round a clean start, so a
            // message is not counted against the wrong download.
            EXPECT_THAT(std::exchange(errors, {}), IsEmpty());
        } else {
            EXPECT_THAT(shownTexts(), ElementsAre("packaged"));
            EXPECT_THAT(std::exchange(errors, {}),
                        ElementsAre(AllOf(StartsWith("Using the packaged test.qfm in place of its download"),
                                          HasSubstr(reason))));
        }
    }
}

TEST_F(Overlays, ADownloadThatKeepsTheProgramBusyWhileNobodyTouchesItGivesWayToThePackagedCopy)
{
    startWithDownload("here");
    report("here");
    // Each second the main thread is busy for this long, and with a touch every so often.
    const auto busy = [&](rt::Milliseconds share, std::optional<rt::Milliseconds> touchEvery) {
        // The loop covers three windows, so a window without a touch has ample time to fill up.
        // Work and clock go by seconds: 600 ms in each make 60 % busy.
        for (rt::Milliseconds time{1000}; time <= ContentGuard::BUSY_WINDOW * 3; time += 1s) {
            spendAsTheOverlay(share);
            advance(1s);
            // A touch falls on the whole multiples of the interval. The check that there is one
            // must come first, as the optional may be empty.
            if (touchEvery && time % *touchEvery == 0s)
                moveTo({1, 1});
        }
    };
    // At 40 % the overlay stays below the limit of 50 %, however long that lasts.
    busy(400ms, std::nullopt);
    // Now it is 60 %, but a touch comes two seconds before a window could pass undisturbed, so the
    // overlay is not blamed.
    busy(600ms, ContentGuard::BUSY_WINDOW - 2s);
    EXPECT_THAT(shownTexts(), ElementsAre("downloaded"));
    EXPECT_THAT(errors, IsEmpty());

    // The same load without touches fills a whole window, and the packaged copy takes over.
    busy(600ms, std::nullopt);
    EXPECT_THAT(shownTexts(), ElementsAre("packaged"));
    EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith("Using the packaged test.qfm in place of its download: "
                                                     "storage:test.qfm kept the main thread 60 % busy for 20 s while "
                                                     "nobody touched the program, past 50 %; it is kept as "),
                                          EndsWith("test.qfm.too-slow"))));
}

TEST_F(Overlays, ADownloadIsJudgedByAllThatItsShowingsHaveTaken)
{
    startWithDownload("here,there");
    // Each showing costs the overlay more than half of what its first showing may.
    for (const char* location : {"here", "there"}) {
        report(location);
        advance(0ms);
        // Three fifths of the 5 s allowed are 3 s, which would pass alone. The two showings add up
        // to the 6 s in the message, so the count must not start again with the second location.
        spendAsTheOverlay(ContentGuard::FIRST_SHOWING * 3 / 5);
    }
    // The guard judges at intervals, so the time has to move on before the change can be seen.
    advance(ContentGuard::PERIOD * 3);
    EXPECT_THAT(shownTexts(), ElementsAre("packaged"));
    EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith("Using the packaged test.qfm in place of its download: "
                                                     "storage:test.qfm took 6 s of the main thread to be read and "
                                                     "first shown, past 5 s"))));
}

} // namespace
