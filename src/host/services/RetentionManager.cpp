/*
 * Offers the newsletter through a menu button and a sign-up scene, which both end in sendEmail.
 * The constructor makes the two only when setting eml is present, and the static entry points test
 * useEmail_ before they touch either. receiveGameState places the button and passes game states on
 * to it, while showEmailSignUpAd shows the scene once it has loaded. While the scene is up the GPU
 * layer is set to take no touches, and closeScene turns them on again.
 */
#include "host/services/RetentionManager.h"

#include "host/core/ALSettings.h"
#include "host/core/ServiceSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/services/TrackingManager.h"
#include "host/ui/Screen.h"
#include "host/ui/StageButtonAdapter.h"
#include "protocol/Messages.h"
#include "runtime/base/Text.h"
#include "runtime/device/System.h"
#include "runtime/net/Url.h"

namespace host {

namespace {

constexpr double DEFAULT_BUTTON_Y = 50;

constexpr char MAIL_BODY[] =
    "With this Android newsletter, you'll be first to learn about our new games and will be able to take advantage of "
    "special promotions available exclusively for subscribers!\n\n"
    "You can unsubscribe at any time through a link in every email.\n\n"
    "By sending this email, you agree to receive our Hidden Object newsletter.\n\n"
    "We respect your privacy, and will never share your information.  Read our Privacy Policy:\n";

std::optional<std::string> option(std::string_view name)
{
    return ALSettings::getSubSetting("eml", name);
}

/// A build that places the button itself gets what it asks for. Otherwise the picture keeps clear of the game's
/// switches, and of the button of a rewards service.
double pictureDrop()
{
    if (option("yLocation"))
        return 0;
    const bool belowStoreButton = ALSettings::has("lts") || ALSettings::has("sem");
    // placeButton puts the node at 50 when yLocation is absent, so 50 is taken off here. Before
    // scaling, the two add up to FIRST_PICTURE_Y, or to one picture height more below a store
    // button.
    return MenuButton::FIRST_PICTURE_Y + (belowStoreButton ? MenuButton::PICTURE_HEIGHT : 0) - DEFAULT_BUTTON_Y;
}

/// The way down the first children, which the search for the buttons takes before it looks at any other child.
void logDescent(const rt::Container& root)
{
    for (const rt::Container* level : firstChildChain(root)) {
        textDebug("children in optInOverlay: " + std::to_string(level->children().size()));
        if (level->children().empty())
            continue;
        const std::string& name = level->children().front()->name();
        textDebug("child name: " + name);
        textDebug("We look deeper into initial levels, in case something is buried." + name);
    }
}

void logScaling()
{
    if (scenesScaleThemselves())
        textDebug("RetentionManager:  Scaling overlay.  Scale:" + rt::formatNumber(overlayScale().x));
}

} // namespace

RetentionManager::RetentionManager()
    : useEmail_(ALSettings::has("eml")), signUpSource_(option("name").value_or("game")),
      listAddress_(option("list").value_or(serviceSetting("newsletterAddress")))
{
    // button_ and scene_ stay empty on this path, so a method that uses them must test useEmail_
    // first.
    if (!useEmail_)
        return;
    // The callbacks here and below capture this, so the manager has to stay at one address for as
    // long as they can run.
    button_.emplace("emailOverlay", pictureDrop(), [this] {
        TrackingManager::trackCustomEvent("EmailOpenedFromMenu");
        sendEmail("fromMenu");
    });
    scene_.emplace(
        "newsletterSignUp", [this](const rt::Container& root) { onSceneLoaded(root); },
        [] { textDebug("RetentionManager: Error loading overlay"); });
}

RetentionManager& RetentionManager::getInstance()
{
    return wrapper().ensure<RetentionManager>();
}

void RetentionManager::receiveGameState(const std::string& gameState)
{
    const RetentionManager& manager = getInstance();
    textDebug("RetentionManager: received game state: " + gameState);
    if (!manager.useEmail_)
        return;
    // Placed anew each time the main menu is reported, so a changed overlay scale is picked up.
    if (gameState == protocol::GAMESTATE_MAIN_MENU) {
        textDebug("RetentionManager: Showing Email Button");
        manager.placeButton();
    }
    // The button hears of states other than the menu too, and of the menu only after it has been
    // placed.
    manager.button_->followGameState(gameState);
}

bool RetentionManager::showEmailSignUpAd()
{
    RetentionManager& manager = getInstance();
    if (!manager.useEmail_)
        return false;
    // Only the exact text "false" turns the scene off; an absent option leaves it on.
    if (option("showEmailAd") == "false") {
        textDebug("RetentiondManager: Email Ad Disabled");
        return false;
    }
    if (!manager.scene_->loaded())
        return false;
    textDebug("RetentiondManager: showEmailSignUpAd");
    manager.showScene();
    // Also the answer when the scene is already up, as showScene then returns at once.
    return true;
}

void RetentionManager::sendEmail(std::string_view fromSource) const
{
    textDebug("RetentionManager: Opening Email");
    // With the sign-up source "game", the menu gives "Newsletter Sign Up From - game" and any
    // other caller "Newsletter Sign Up From : game". The dash or colon is the whole difference.
    const std::string subject =
        (fromSource == "fromMenu" ? "Newsletter Sign Up From - " : "Newsletter Sign Up From : ") + signUpSource_;
    const std::string body = MAIL_BODY + serviceSetting("privacyPolicyUrl");
    rt::openLink("mailto:" + listAddress_ + "?" + rt::encodeFields({{"subject", subject}, {"body", body}}));
    textDebug("RetentionManager: Email should have opened");
}

void RetentionManager::placeButton() const
{
    const rt::Point scale = overlayScale();
    // An absent or unreadable yLocation falls back to 50. A value of 80 at a vertical scale of 1.5
    // puts the node at 120.
    const double y = rt::parseNumber(option("yLocation").value_or("")).value_or(DEFAULT_BUTTON_Y);
    button_->node().setScale(scale.x, scale.y);
    button_->node().setY(y * scale.y);
}

void RetentionManager::onSceneLoaded(const rt::Container& root)
{
    textDebug("RetentionManager: optIn Overlay load complete");
    logScaling();
    logDescent(root);
    bindButtons(root);
}

void RetentionManager::bindButtons(const rt::Container& root)
{
    for (const std::shared_ptr<rt::Node>& child : reachableChildren(root)) {
        // First children are left out here; logDescent has named those along its own chain.
        if (child != child->parent()->children().front())
            textDebug("child name: " + child->name());
        if (child->name() == "btn_signUp") {
            textDebug("RetentionManager: Found user sign up button.");
            StageButtonAdapter(child, "userSignUp", [this] {
                TrackingManager::trackCustomEvent("EmailOpenedFromAd");
                sendEmail("fromAd");
                closeScene();
            });
        } else if (child->name() == "btn_noThanks") {
            StageButtonAdapter(child, "userNoThanks", [this] {
                TrackingManager::trackCustomEvent("EmailCancelledFromAd");
                closeScene();
            });
        }
    }
}

void RetentionManager::showScene()
{
    if (scene_->shown())
        return;
    logScaling();
    textDebug("RetentiondManager: stopInput");
    if (!wrapper().usesGpuLayer)
        textDebug("RetentionManager: No GPU layer found.");
    // Has to be paired with closeScene: hiding the scene in another way would leave the layer
    // without touches.
    setGpuLayerTouchable(false);
    scene_->show();
}

void RetentionManager::closeScene()
{
    scene_->hide();
    textDebug("RetentionManager: resumeInput");
    setGpuLayerTouchable(true);
}

} // namespace host
