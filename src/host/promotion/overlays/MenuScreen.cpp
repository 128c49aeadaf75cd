/*
 * Builds a menu's items from its element and disposes of them, last one first.
 */
#include "host/promotion/overlays/MenuScreen.h"

#include "host/promotion/overlays/ActionManager.h"

namespace host {

void MenuScreen::renderMenu()
{
    active = true;
    for (const pugi::xml_node item : renderData.children("item"))
        menuList.push_back(add<MenuItem>(*this, item));
    // An enter action may replace this menu and so dispose of it, which needs the items to be in
    // menuList already.
    for (const pugi::xml_node enterAction : renderData.children("enterAction"))
        ActionManager::doAction(enterAction.attribute("action").value());
}

void MenuScreen::dispose()
{
    active = false;
    for (; !menuList.empty(); menuList.pop_back())
        menuList.back()->dispose();
}

} // namespace host
