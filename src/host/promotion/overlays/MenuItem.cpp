/*
 * Wraps a menu's item element in a holder that carries its position, name and visibility, while
 * the drawn item inside carries scale, alpha and shadows. A button also listens to the pointer and
 * passes its action text to ActionManager.
 */
#include "host/promotion/overlays/MenuItem.h"

#include "host/core/GameConfig.h"
#include "host/promotion/overlays/ActionManager.h"
#include "host/promotion/overlays/MenuScreen.h"
#include "runtime/base/Text.h"
#include "runtime/display/InputEvents.h"

namespace host {

CustomButton::CustomButton(const MenuScreen& screen, pugi::xml_node item)
    : MenuItemBase(item), parentMenuName_(screen.parentMenuName)
{
    using rt::PointerEvent;
    setHandCursor(true);
    pointer_ += addEventListener(PointerEvent::OVER, [this] { applyFilters(true); });
    pointer_ += addEventListener(PointerEvent::OUT, [this] { applyFilters(false); });
    pointer_ += addEventListener(PointerEvent::UP, [this](PointerEvent& event) {
        // The event keeps this button alive, even when an action replaces its menu.
        runActions();
        event.stopImmediatePropagation();
    });
}

void CustomButton::runActions() const
{
    // Each piece is treated alone because replaceFirst changes one occurrence only. In an overlay
    // named "promo", "showMenu,help" becomes "showMenupromo,help", the name under which that
    // overlay's MenuScreenManager registered.
    for (const std::string& piece : rt::split(actionText(), ";")) {
        const std::string action = GameConfig::replaceText(piece);
        ActionManager::doAction(rt::replaceFirst(action, "showMenu", "showMenu" + parentMenuName_));
    }
}

MenuItem::MenuItem(const MenuScreen& screen, pugi::xml_node item) : myData(item)
{
    const Attributes attributes(myData);
    // An item of another type gets no content, but its holder is still placed and named.
    if (attributes.is("type", "static"))
        myItem = add<MenuItemBase>(myData);
    else if (attributes.is("type", "button"))
        myItem = add<CustomButton>(screen, myData);

    setPosition(attributes.number("x"), attributes.number("y"));
    setVisible(attributes.text("visible", "true") == "true");
    setName(attributes.text("name"));
    if (attributes.is("mouseEnabled", "false")) {
        setPointerEnabled(false);
        setPointerChildren(false);
    }
}

void MenuItem::dispose()
{
    if (myItem)
        myItem->dispose();
    removeFromParent();
}

} // namespace host
