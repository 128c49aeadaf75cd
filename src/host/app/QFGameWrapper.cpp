/*
 * Runs the host from its arrival on the stage to the start of the controller. The constructor
 * makes the services that need no stage, init() reads the debug settings and the screen,
 * immediateStartup() makes the store context, and a timer leads to delayedStartup(). The later
 * steps lean on the earlier ones through shared members, above all `ctx` and `appController`, so
 * their order matters.
 */
#include "host/app/QFGameWrapper.h"

#include "host/ads/AdSetup.h"
#include "host/app/DeviceSetup.h"
#include "host/app/MultiAppController.h"
#include "host/app/PromotionSetup.h"
#include "host/app/ServiceSetup.h"
#include "host/app/SingleAppController.h"
#include "host/app/StageSetup.h"
#include "host/bridges/DeviceOrientation.h"
#include "host/bridges/Kivo.h"
#include "host/bridges/WrapperTools.h"
#include "host/core/ALSettings.h"
#include "host/core/ServiceSettings.h"
#include "host/services/QFCoinsAPI.h"
#include "host/services/QFGameDataAPI.h"
#include "host/services/ReferralExtension.h"
#include "host/services/RetentionManager.h"
#include "host/services/SharingManager.h"
#include "host/services/TrackingManager.h"
#include "host/stores/StoreContexts.h"
#include "host/ui/Screen.h"
#include "runtime/base/Text.h"
#include "runtime/device/Application.h"
#include "runtime/modules/Modules.h"

namespace host {

QFGameWrapper::QFGameWrapper()
{
    own<WrapperTools>();
    own<QFGameDataAPI>();
    own<QFCoinsAPI>();
    own<ReferralExtension>();
    arrival_ = addEventListener(ADDED_TO_STAGE, [this] {
        // Start-up runs once, even if the object is taken off the stage and put back.
        arrival_.cancel();
        init();
    });
}

QFGameWrapper::~QFGameWrapper()
{
    // While the debug log still works.
    endServices();
}

// Writes to the device log and to the panel independently. Both flags are false until init() has
// read them, so earlier lines are dropped.
void QFGameWrapper::textDebug(const std::string& text)
{
    if (showDebugLogcat_)
        deviceLog(text);
    if (!showDebug_)
        return;
    // The panel is made by the first line that needs it, so without the setting it never takes a
    // place on the stage.
    if (!debugPanel_)
        setupTextDebug();
    rt::print("[DEBUG] " + text);
    debugPanel_->addLine(text);
}

void QFGameWrapper::setupTextDebug()
{
    debugPanel_ = add<DebugPanel>();
}

void QFGameWrapper::init()
{
    rt::modules().setPublicKey(serviceSetting("modulePublicKey"));
    showDebug_ = ALSettings::is("dbg", "true");
    // "true" turns on both outputs, "logcat" the device log alone.
    showDebugLogcat_ = showDebug_ || ALSettings::is("dbg", "logcat");

    originalScreenRect = stageRect();
    textDebug("Screen size:" + rt::formatNumber(originalScreenRect.width) + " x " +
              rt::formatNumber(originalScreenRect.height));
    // A square screen counts as portrait.
    ORIENTATION = originalScreenRect.width > originalScreenRect.height ? "landscape" : "portrait";
    textDebug("Orientation:" + ORIENTATION);

    own<TrackingManager>();
    own<RetentionManager>();
    own<SharingManager>();

    showLoadingText();
    immediateStartup();
}

void QFGameWrapper::showLoadingText()
{
    loadingText_ = add<rt::TextField>(rt::TextFormat{.font = "Cooper Black", .size = 16, .color = {0xFFFFFF}});
    loadingText_->setText("Loading...");
}

void QFGameWrapper::immediateStartup()
{
    deviceLog("immediateStartup()");
    sessionId = rt::clock().millisecondsSinceEpoch();

    deviceStore_.startDSO();
    // delayedStartup() uses `ctx` without a check, so it must be set before the timer starts.
    setContext();
    setupImmediateAdNetworks();

    startupDelay_.start(STARTUP_DELAY, [this] { delayedStartup(); });
}

void QFGameWrapper::setContext()
{
    ctx = makeStoreContext(ALSettings::getSetting("ctx"));
    if (ALSettings::is("ctx", "desktop"))
        applyWindowSize();
}

void QFGameWrapper::delayedStartup()
{
    // The loading text has been up for the whole of STARTUP_DELAY and goes first.
    loadingText_.reset();
    deviceLog("delayedStartup");
    renderMode = ALSettings::renderMode();

    setUpRatingPrompt();
    if (const auto variables = ALSettings::getSetting("var"))
        GameConfig::loadVariables(*variables);
    showGameStartAd = ALSettings::is("gsa", "true");
    show3rdPartyWithInternal = ALSettings::is("gas", "true");
    initialOrientation = DeviceOrientation::current();
    localNotifications_ = setUpLocalNotifications();
    scheduleTestNotification();
    ReferralExtension::run(ctx->getPlatformName());

    ctx->developer = ALSettings::getSetting("dev");
    ctx->wrapperTapToResume = ALSettings::is("tap", "true");
    textDebug(std::string("Tap to resume: ") + (ctx->wrapperTapToResume ? "true" : "false"));
    // Held in a member, since the subscription would otherwise end with this statement.
    stageResizes_ = applyStageMode();
    rt::application().setKeepAwake(true);
    applyQuality();
    // The setting is the reverse of the flag: "false" for a splash means skipping it, and a
    // missing setting leaves it on.
    ctx->skipSplash = ALSettings::is("spl", "false");

    // Comes before the first logStat below, as it hands QFGameDataAPI the application, device and
    // platform.
    startStatistics();
    // Makes the OverlayManager that the controller reports its states to, so it precedes
    // createController().
    setUpPromotion();

    // controller() is null up to here, and the steps below use it unchecked.
    createController();
    probeAudioEnhancement();

    setUpGameServices(controller()->gameWrapper());
    setUpRemotePush();
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_APP_STARTED);
    setUpPollChannels();

    textDebug("Fully Initialized.");
    deviceLog("Fully Initialized.");
    // Comes after the game services are set up, so that they are in place when the first game
    // loads.
    controller()->start();
    deviceStore_.release(controller()->gameWrapper());
}

void QFGameWrapper::startStatistics()
{
    QFGameDataAPI::init(ALSettings::applicationId(), ReferralExtension::getDeviceID(), ctx->getPlatformName(),
                        ALSettings::is("mod", "multi"));
    // A device without an id is still counted, with an empty value.
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_KIVO_ID, Kivo::getKivo().value_or(""));
}

void QFGameWrapper::createController()
{
    if (ALSettings::is("mod", "multi")) {
        // The wrapper owns the controller; `appController` only points to it.
        appController = &own<MultiAppController>(*ctx);
        return;
    }
    textDebug("Single.");
    appController = &own<SingleAppController>(*ctx);
}

} // namespace host
