#include "host/promotion/overlays/XMLOverlay.h"

#include "host/core/WrapperSlots.h"
#include "host/promotion/overlays/AssetLibrary.h"
#include "host/promotion/overlays/Attributes.h"
#include "host/services/DeviceSharedObject.h"
#include "host/ui/Screen.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"
#include "runtime/data/Xml.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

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
    return alignment == "center" ? room / 2 : alignment == farEnd ? room : 0;
}

} // namespace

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
    const std::optional<std::string> xml = AssetLibrary::getInstance(overlayName + ".xml").text;
    if (!xml)
        return loadFailed("has no description.");
    try {
        rt::parseXml(description_, *xml, overlayName + ".xml");
    } catch (const std::runtime_error& error) {
        return loadFailed(std::string("has a malformed description: ") + error.what());
    }
    config_ = description_.document_element().child("config");
    if (!config_)
        return loadFailed("has no config in its description.");
    // A text is laid out whole, at some hundred bytes a character.
    const auto tooLong = [](pugi::xml_node node) {
        return std::string_view(node.attribute("text").value()).size() > rt::budget::TEXT_BYTES;
    };
    if (description_.find_node(tooLong))
        return loadFailed("cannot be shown: " +
                          rt::budget::exceeded(overlayName + ".xml: a text", "holds", rt::budget::TEXT_BYTES, "bytes"));

    drawBackground();
    menus_ = display_->add<MenuScreenManager>(description_.document_element(), overlayName);
    alignMenus();
    resizes_ = rt::stage().addEventListener(rt::Stage::RESIZE, [this] { scaleOverlayToStage(*display_); });
    if (checkAfterLoading_)
        checkOverlay(std::string(location_));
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
    const Attributes config(config_);
    const std::string alignX = alignX_ == USE_DEFAULT ? config.text("alignX") : alignX_;
    const std::string alignY = alignY_ == USE_DEFAULT ? config.text("alignY") : alignY_;
    menus_->setPosition(alignedOffset(alignX, "right", designSize().width - config.size("width")),
                        alignedOffset(alignY, "bottom", designSize().height - config.size("height")));
}

void XMLOverlay::checkOverlay(const std::string& location)
{
    location_ = location;
    textDebug("game location:" + location);
    if (!menus_) {
        checkAfterLoading_ = true;
        return;
    }

    const Attributes config(config_);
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
        const rt::Value stored = DeviceSharedObject::read(GameConfig::replaceText(rule.text("varName")));
        return rule.text(stored.text() == "true" ? "ifTrue" : "ifFalse");
    }
    const Attributes config(config_);
    return config.find(location_.c_str()).value_or(config.text("defaultMenu", "root"));
}

void XMLOverlay::setMenuLocationAndDisplay()
{
    if (!menus_ || (closedByUser && staysClosed(overlayName)))
        return;

    const std::string menuId = menuForLocation();
    textDebug(overlayName + " Showing Menu " + menuId);
    menus_->renderMenu(menuId);

    const double layerPosition = Attributes(config_).number("layerPosition", 1, 0, std::numeric_limits<int>::max());
    rt::stage().addChildAt(display_.get(), static_cast<std::size_t>(layerPosition));
    if (scenesScaleThemselves()) {
        scaleOverlayToStage(*display_);
        textDebug("Scaling Overlay. x:" + rt::formatNumber(display_->scaleX()) +
                  " y:" + rt::formatNumber(display_->scaleY()));
    }
}

} // namespace host
