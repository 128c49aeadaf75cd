/*
 * Covers the newsletter sign-up in its two forms: a button in the main menu and a scene shown in
 * place of an advert. Both end in a mailto link, which is collected in openedLinks, and in a
 * logged event, which is why the fixture installs the Flurry extension and sets its key. The "eml"
 * entry of the description turns the feature on, and its setting can change the address, the name,
 * the position and whether the scene appears. showEmailSignUpAd() tells its caller whether the
 * scene has taken the advert's place.
 */
#include "ServicesTest.h"
#include "host/core/FileStorage.h"
#include "host/services/RetentionManager.h"
#include "support/ModuleFiles.h"

namespace test {

namespace {

using namespace testing;
using host::RetentionManager;

struct Newsletter : ServicesTest
{
    Newsletter()
    {
        build.settings["newsletterAddress"] = "news@maker.example";
        build.settings["privacyPolicyUrl"] = "https://maker.example/privacy";
        build.description["flr"] = "key";
        addExtension("sdk.flurry");
    }
};

TEST_F(Newsletter, TheButtonOfTheMainMenuOpensAPreparedMail)
{
    start({{"eml", ""}});
    report("main_menu");
    EXPECT_EQ(shown("emailOverlay").y(), 50);
    click("emailOverlay");
    EXPECT_THAT(takeRequests(), Contains("logEvent EmailOpenedFromMenu"));
    EXPECT_THAT(
        openedLinks,
        ElementsAre(AllOf(
            StartsWith("mailto:news@maker.example?subject=Newsletter%20Sign%20Up%20From%20-%20game&body=With%20"),
            HasSubstr("subscribers!%0A%0AYou%20can"), EndsWith("Policy%3A%0Ahttps%3A%2F%2Fmaker.example%2Fprivacy"))));

    report("playing");
    EXPECT_FALSE(isShown("emailOverlay"));
}

TEST_F(Newsletter, TheSceneBlocksTheGameUntilItIsAnsweredInEitherOrientation)
{
    for (const char* orientation : {"landscape", "portrait"}) {
        SCOPED_TRACE(orientation);
        build.aspectRatio = orientation;
        // The name and list given here take the place of the game's name and the build's address
        // in the mail.
        start({{"eml", "name,marsh;list,own@list.example"}});
        deviceCalls.clear();

        EXPECT_TRUE(RetentionManager::showEmailSignUpAd());
        // A second request while the scene is open still answers true, so the caller does not put
        // an advert over it.
        EXPECT_TRUE(RetentionManager::showEmailSignUpAd());
        // The parent of the buttons is the scene, which has to cover the whole stage for clicks
        // not to pass beside it.
        EXPECT_EQ(shown("btn_signUp").parent()->bounds(),
                  (rt::Rect{0, 0, rt::stage().stageWidth(), rt::stage().stageHeight()}));
        EXPECT_FALSE(game().gpuLayerTouchable);
        click("quitBtn");
        // The quit button lies beneath the scene, so the click must not end the program.
        EXPECT_FALSE(exitStatus);

        click("btn_noThanks");
        EXPECT_THAT(openedLinks, IsEmpty());
        EXPECT_TRUE(game().gpuLayerTouchable);

        RetentionManager::showEmailSignUpAd();
        click("btn_signUp");
        EXPECT_FALSE(isShown("btn_signUp"));
        // take() empties the list, so the second orientation starts without the links of the
        // first.
        EXPECT_THAT(
            take(openedLinks),
            ElementsAre(StartsWith("mailto:own@list.example?subject=Newsletter%20Sign%20Up%20From%20%3A%20marsh&")));
        EXPECT_THAT(takeRequests(), ElementsAre("logEvent EmailCancelledFromAd", "logEvent EmailOpenedFromAd"));
    }
}

TEST_F(Newsletter, TheButtonsThatTheMainMenuBringsBackStayBeneathTheScene)
{
    // The main menu's own advert can be the one whose place the scene takes, and the buttons come after it.
    addExtension("com.vzl.LootsieExtension");
    addExtension("sdk.lockscreen");
    start({{"eml", ""}, {"lts", ""}, {"qui", "true"}});
    // The scene is opened before the main menu is reported, so the three buttons are created while
    // it is already on the stage.
    RetentionManager::showEmailSignUpAd();
    report("main_menu");
    deviceCalls.clear();
    for (const char* button : {"emailOverlay", "lootsieOverlay", "quickLaunchButton"})
        click(button);
    // No link, request or settings call means that the clicks ended at the scene.
    EXPECT_THAT(openedLinks, IsEmpty());
    EXPECT_THAT(takeRequests(), IsEmpty());
    EXPECT_THAT(callLines("sdk.lockscreen"), Not(Contains("showSettings[]")));

    // Once the scene is gone, the same button must work again.
    click("btn_noThanks");
    click("emailOverlay");
    EXPECT_THAT(openedLinks, SizeIs(1));
}

TEST_F(Newsletter, LetsTheAdvertGoOnWhenItHasNoSceneToShow)
{
    launch({{"eml", ""}});
    EXPECT_FALSE(RetentionManager::showEmailSignUpAd()) << "still loading";

    // Starts anew with the description, checks that the scene is refused, and returns whether the
    // button is there, as the two can be turned off separately.
    const auto hasButton = [this](const Table& description) {
        start(description);
        report("main_menu");
        EXPECT_FALSE(RetentionManager::showEmailSignUpAd());
        return isShown("emailOverlay");
    };
    EXPECT_FALSE(hasButton({}));
    // The setting switches off the scene and leaves the button alone.
    EXPECT_TRUE(hasButton({{"eml", "showEmailAd,false"}}));
    // The damaged module must be in place before the next start, which loads it. It costs the
    // scene but not the button.
    putInPackage("newsletterSignUp-l.qfm", "damaged");
    EXPECT_TRUE(hasButton({{"eml", ""}}));
    EXPECT_TRUE(logged("RetentionManager: Error loading overlay"));
}

TEST_F(Newsletter, ButtonAndSceneScaleThemselvesOnAnUnscaledStage)
{
    start({{"eml", "yLocation,120"}, {"stg", "noScaleForced"}});
    resizeWindow({2048, 900});
    report("main_menu");
    const rt::Node& button = shown("emailOverlay");
    // The scales follow from a design size of 1024 by 600: 2048 / 1024 is 2 and 900 / 600 is 1.5.
    // The configured position is scaled too, so 120 becomes 180.
    EXPECT_THAT((std::array{button.x(), button.y(), button.scaleX(), button.scaleY()}), ElementsAre(0, 180, 2, 1.5));

    RetentionManager::showEmailSignUpAd();
    EXPECT_EQ(shown("btn_signUp").parent()->bounds(), (rt::Rect{0, 0, 2048, 900}));
    // The open scene must follow a change of the window, also to a smaller one.
    resizeWindow({512, 300});
    EXPECT_EQ(shown("btn_signUp").parent()->bounds(), (rt::Rect{0, 0, 512, 300}));
}

TEST_F(Newsletter, ADownloadedScenesButtonsAreFoundDownTheChainOfFirstChildrenOnly)
{
    launch();
    // The module is stored before the start, so that it is used for the scene. btn_noThanks hangs
    // under the first children a and b, but btn_signUp under c, the second child, where the search
    // does not go.
    host::FileStorage::storeFile("newsletterSignUp-l.qfm", packModule(sceneModule(R"(
        <symbol name="key"><rect width="80" height="80" fill="#ffffff"/></symbol>
        <symbol name="main">
          <group name="a"><group name="b"><clip symbol="key" name="btn_noThanks" x="500"/></group></group>
          <group name="c"><clip symbol="key" name="btn_signUp" x="600"/></group>
        </symbol>)")));
    start({{"eml", ""}});
    const auto loaded = std::ranges::find(debugLog, "RetentionManager: optIn Overlay load complete");
    // Guards the range taken below, which needs four lines after the one found. If that line is
    // missing, the distance is 0 and the test stops here.
    ASSERT_GT(debugLog.end() - loaded, 5);
    EXPECT_THAT(Lines(loaded + 1, loaded + 5), ElementsAre("children in optInOverlay: 2", "child name: a",
                                                           EndsWith("buried.a"), "children in optInOverlay: 1"));

    RetentionManager::showEmailSignUpAd();
    // The button is visible but was not found when the scene was loaded, so a click on it does
    // nothing.
    click("btn_signUp");
    EXPECT_THAT(openedLinks, IsEmpty());
    click("btn_noThanks");
    EXPECT_FALSE(isShown("btn_noThanks"));
}

} // namespace

} // namespace test
