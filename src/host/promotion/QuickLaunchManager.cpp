/*
 * Starts the lock-screen SDK and follows the game states passed to it. The constructor, run by the
 * first ensure call, initialises the SDK and builds the button only when the setting allows it,
 * and a null button_ makes checkOverlaysWithGameLocation return early. At the main menu come the
 * opt-in, the button and the overlay check, in that order.
 */
#include "host/promotion/QuickLaunchManager.h"

#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/promotion/overlays/ActionManager.h"
#include "host/promotion/overlays/OverlayManager.h"
#include "host/ui/HostScene.h"
#include "protocol/Messages.h"
#include "runtime/base/Budgets.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folder.h"

namespace host {

namespace {

constexpr char BUTTON_PICTURE[] = "quickLaunchButton.png";

void onShowSettings()
{
    textDebug("QuickLaunch onShowSettings");
    QuickLaunchManager::SDK.tryCall("showSettings");
}

} // namespace

QuickLaunchManager::QuickLaunchManager()
{
    if (!ALSettings::is("qui", "true"))
        return;
    textDebug("QuickLaunch Creating");
    SDK.tryCall("init");
    textDebug("QuickLaunch Finished");
    createButton();
    // The overlay's panel says "Tap here".
    ActionManager::registerAction("showQuickLaunchSettings", onShowSettings);
}

void QuickLaunchManager::createButton()
{
    button_ = std::make_shared<rt::Container>();
    button_->setName("quickLaunchButton");
    button_->setHandCursor(true);
    guarded(std::string("QuickLaunch could not load ") + BUTTON_PICTURE, [this] {
        button_->add<rt::Picture>(
            rt::Image::fromBytes(rt::package().read(BUTTON_PICTURE, rt::budget::PACKAGED_FILE_BYTES)));
    });
    // The width comes from the picture, so this must follow its loading: on a stage 800 wide, a
    // button 120 wide stands at 680, against the right edge.
    button_->setX(rt::stage().stageWidth() - button_->width());
    taps_ = button_->addEventListener(rt::PointerEvent::CLICK, [] { onShowSettings(); });
}

void QuickLaunchManager::checkOverlaysWithGameLocation(const std::string& gameState)
{
    const OwnedNode<rt::Container>& button = wrapper().ensure<QuickLaunchManager>().button_;
    if (!button)
        return;
    textDebug("QuickLaunch: received game state: " + gameState);
    // Elsewhere the button is only taken off the stage. It is kept with its tap listener, so the
    // next main menu shows the same one.
    if (gameState != protocol::GAMESTATE_MAIN_MENU) {
        button->removeFromParent();
        return;
    }
    textDebug("QuickLaunch Showing Opt-In");
    SDK.tryCall("showOptIn");
    addBeneathScenes(button.get());
    OverlayManager::checkOverlaysWithGameLocation("showQuickLaunchSettingsOverlay");
}

} // namespace host
