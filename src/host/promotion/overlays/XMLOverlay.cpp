/*
 * Builds a panel from an XML description in an asset module and puts it on the stage, or takes it
 * off, as the game's location changes. The constructor starts the load and `assetsReady` builds
 * the background and menus; a location that comes earlier is only recorded, and replayed once they
 * exist. A stored download runs its steps under a watch, and when it fails or costs too much,
 * `giveUp` clears the display and asks for the packaged copy, whose arrival leads back into
 * `assetsReady`.
 */
#include "host/promotion/overlays/XMLOverlay.h"

#include "host/core/FailureGuard.h"
#include "host/core/FileStorage.h"
#include "host/core/WrapperSlots.h"
#include "host/promotion/overlays/AssetLibrary.h"
#include "host/promotion/overlays/Attributes.h"
#include "host/promotion/overlays/MenuItemBase.h"
#include "host/services/DeviceSharedObject.h"
#include "host/ui/Screen.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"
#include "runtime/data/Xml.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/media/TextWork.h"

#include <algorithm>

namespace host {

namespace {

/// The notification opt-ins do not pester a player who has closed them.
bool staysClosed(std::string_view overlayName)
{
    return overlayName == "notifyDynamic" || overlayName == "notifyHiddenObject";
}

/// Where a panel begins on an axis that has `room` to spare.
double alignedOffset(std::string_view alignment, std::string_view farEnd, double room)
{
    // An unknown or missing alignment counts as the near end. With a room of 600, "center" gives
    // 300 and the far end 600; a panel larger than the design has negative room, so -100 centred
    // begins at -50 and overhangs both sides alike.
    return alignment == "center" ? room / 2 : alignment == farEnd ? room : 0;
}

/// Refuses a description one of whose menus would cost more than a budget once it is shown. Only one menu shows at a
/// time, so each menu has the budgets to itself.
void checkMenus(pugi::xml_node description, const std::string& name)
{
    using namespace rt::budget;
    for (const pugi::xml_node menu : description.children("menu")) {
        std::uint64_t items = 0;
        std::uint64_t characters = 0;
        std::uint64_t painting = 0;
        for (const pugi::xml_node item : menu.children("item")) {
            const std::string_view text = item.attribute("text").value();
            characters += rt::characterCount(text);
            if (++items > MENU_ITEMS)
                overBudget(name + ": a menu", "holds", MENU_ITEMS, "items");
            if (characters > TEXTS_CHARACTERS)
                overBudget(name + ": a menu", "shows texts of", TEXTS_CHARACTERS, "characters");
            // Items have no outlines, and the size of their letters is bounded, so that this stays far from
            // overflowing. A size too large, which the item ignores, counts at the most that it may be.
            const double size = rt::parseNumber(item.attribute("fontsize").value()).value_or(MenuItemBase::FONT_SIZE);
            // Unreadable sizes, and those below 1, count at the default size, so that no text is
            // budgeted as if it painted nothing.
            const double shown = size >= 1 ? std::min(size, MenuItemBase::MAX_FONT_SIZE) : MenuItemBase::FONT_SIZE;
            const rt::TextRun run{std::string(text), {.size = shown}};
            painting += rt::paintingWork({&run, 1}, {1, 1});
            if (painting > TEXTS_PAINTING_WORK)
                overBudget(name + ": a menu", "shows texts that take", TEXTS_PAINTING_WORK, "pixels of painting");
        }
    }
}

} // namespace

// The callbacks hold a bare `this`, so the overlay has to outlive the load. They may touch any
// member, because the load starts only in the body, after all members have been initialised.
XMLOverlay::XMLOverlay(std::string name) : overlayName(std::move(name)), display_(std::make_shared<rt::Container>())
{
    display_->setName(overlayName);
    const std::string file = overlayName + rt::MODULE_EXTENSION;
    textDebug("Loading:" + file);
    AssetLibrary::loadAssetModule(
        file, [this] { assetsReady(); }, [this] { loadFailed("asset module failed to load."); });
}

void XMLOverlay::setAlign(std::string alignX, std::string alignY)
{
    alignX_ = std::move(alignX);
    alignY_ = std::move(alignY);
}

void XMLOverlay::loadFailed(const std::string& reason) const
{
    textDebug(overlayName + " " + reason);
}

void XMLOverlay::assetsReady()
{
    textDebug("OVERLAY - Assets Loaded:" + overlayName);
    const std::string address = FileStorage::getFilePath(overlayName + rt::MODULE_EXTENSION);
    if (!fromPackage_ && FileStorage::isStored(address)) {
        watch_.emplace(
            address, [this] { return ContentGuard::shows(*display_); },
            [this, address](const std::string& cost) {
                giveUp(address, cost + "; " + FileStorage::setAside(address));
            });
        // Other modules are read at the same time, and the game starts: only this one's own steps count.
        watch_->charge(AssetLibrary::registeringTime());
    }
    std::optional<std::string> failure;
    // The failure leaves the step as text and is acted on afterwards, because `giveUp` destroys
    // the watch that runs the step.
    ownStep([&] { failure = failureOf([this] { build(); }); });
    if (failure) {
        // A download that cannot be shown gives way to the packaged copy, as one that cannot be loaded does.
        giveUp(address, *failure);
        return;
    }
    resizes_ = rt::stage().addEventListener(rt::Stage::RESIZE, [this] { scaleOverlayToStage(*display_); });
    if (checkAfterLoading_)
        checkOverlay(std::string(location_));
}

void XMLOverlay::ownStep(const std::function<void()>& work)
{
    if (watch_)
        watch_->step(work);
    else
        work();
}

void XMLOverlay::build()
{
    // The order matters: the background and the alignment read `config_`, the menus are added
    // after the background so that they lie over it, and `alignMenus` needs `menus_`.
    readDescription();
    drawBackground();
    menus_ = display_->add<MenuScreenManager>(description_.document_element(), overlayName);
    alignMenus();
}

void XMLOverlay::giveUp(const std::string& address, const std::string& reason)
{
    watch_.reset();
    close();
    display_->removeChildren();
    resizes_.cancel();
    // The packaged copy shows where this one did.
    checkAfterLoading_ = checkAfterLoading_ || std::exchange(menus_, nullptr);
    if (fromPackage_ || !AssetLibrary::loadPackagedCopy(address, reason, [this] { assetsReady(); }))
        loadFailed("cannot be shown: " + reason);
    // Once this is set, no watch is set up for the content, and a further `giveUp` logs its reason
    // instead of loading again.
    fromPackage_ = true;
}

void XMLOverlay::readDescription()
{
    const std::string name = overlayName + ".xml";
    const std::optional<std::string> xml = AssetLibrary::getInstance(name).text;
    if (!xml)
        throw std::runtime_error(name + " is missing");
    try {
        rt::parseXml(description_, *xml, name);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(name + " is malformed: " + error.what());
    }
    // A handle into `description_`, not a copy, so it has to be taken anew after each parse.
    config_ = description_.document_element().child("config");
    if (!config_)
        throw std::runtime_error(name + " has no config");
    checkMenus(description_.document_element(), name);
}

void XMLOverlay::drawBackground()
{
    const Attributes background(config_.child("background"));
    const bool white = background.is("type", "white");
    if (white || background.is("type", "black"))
        display_->add<rt::Shape>(rt::Rect{0, 0, designSize().width, designSize().height},
                                 rt::Color{white ? 0xFFFFFFu : 0u, background.alpha(0)});
}

void XMLOverlay::alignMenus()
{
    // Each axis falls back by itself: `setAlign("useDefault", "bottom")` keeps the description's
    // alignX and overrides only alignY.
    const Attributes config(config_);
    const std::string alignX = alignX_ == USE_DEFAULT ? config.text("alignX") : alignX_;
    const std::string alignY = alignY_ == USE_DEFAULT ? config.text("alignY") : alignY_;
    menus_->setPosition(alignedOffset(alignX, "right", designSize().width - config.size("width")),
                        alignedOffset(alignY, "bottom", designSize().height - config.size("height")));
}

void XMLOverlay::checkOverlay(const std::string& location)
{
    // Stored before the test for menus, since the replay after loading and `menuForLocation` both
    // read it.
    location_ = location;
    textDebug("game location:" + location);
    if (!menus_) {
        checkAfterLoading_ = true;
        return;
    }

    const Attributes config(config_);
    // With visibleOn "a,b" the overlay shows at "b" and closes at "c", unless autoHide is "false",
    // which leaves it as it is. A description without visibleOn matches no location.
    const std::optional<std::string> visibleOn = config.find("visibleOn");
    if (visibleOn && std::ranges::count(rt::split(*visibleOn, ","), location) > 0)
        setMenuLocationAndDisplay();
    else if (!config.is("autoHide", "false"))
        close();
}

std::string XMLOverlay::menuForLocation() const
{
    const Attributes rule(config_.child("initialMenu"));
    if (rule.is("type", "determinedByVariable")) {
        // Anything but the text "true" picks ifFalse, a variable without a value or a build
        // without a store included.
        const rt::Value stored = DeviceSharedObject::read(GameConfig::replaceText(rule.text("varName")));
        return rule.text(stored.text() == "true" ? "ifTrue" : "ifFalse");
    }
    const Attributes config(config_);
    // An attribute named like the location gives the menu, then defaultMenu, then "root".
    return config.find(location_.c_str()).value_or(config.text("defaultMenu", "root"));
}

void XMLOverlay::setMenuLocationAndDisplay()
{
    // `closedByUser` holds back just the notification overlays; others show again at their next
    // matching location.
    if (!menus_ || (closedByUser && staysClosed(overlayName)))
        return;

    const std::string menuId = menuForLocation();
    textDebug(overlayName + " Showing Menu " + menuId);
    if (watch_)
        watch_->showing(*display_);
    ownStep([&] { menus_->renderMenu(menuId); });

    // The lower bound of 0 matters, because converting a negative double to `std::size_t` is
    // undefined; a fraction is cut off, so 2.7 means layer 2.
    const double layerPosition = Attributes(config_).number("layerPosition", 1, 0, std::numeric_limits<int>::max());
    rt::stage().addChildAt(display_.get(), static_cast<std::size_t>(layerPosition));
    if (scenesScaleThemselves()) {
        scaleOverlayToStage(*display_);
        textDebug("Scaling Overlay. x:" + rt::formatNumber(display_->scaleX()) +
                  " y:" + rt::formatNumber(display_->scaleY()));
    }
}

} // namespace host
