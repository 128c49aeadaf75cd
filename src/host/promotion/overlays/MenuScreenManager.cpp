#include "host/promotion/overlays/MenuScreenManager.h"

#include "host/promotion/overlays/ActionManager.h"
#include "host/promotion/overlays/MenuItem.h"

namespace host {

void MenuScreen::renderMenu()
{
    for (const pugi::xml_node item : renderData_.children("item"))
        add<MenuItem>(item, parentMenuName_);
    for (const pugi::xml_node enterAction : renderData_.children("enterAction"))
        ActionManager::doAction(enterAction.attribute("action").value());
}

MenuScreenManager::MenuScreenManager(pugi::xml_node description, std::string overlayName)
    : description_(description), overlayName_(std::move(overlayName))
{
    ActionManager::registerAction("showMenu" + overlayName_, [this](const std::string& id) { renderMenu(id); });
}

void MenuScreenManager::renderMenu(const std::string& menuId)
{
    removeChildren();
    // Held here, since an enter action may replace the screen that is running it.
    const std::shared_ptr<MenuScreen> currentMenu =
        add<MenuScreen>(description_.find_child_by_attribute("menu", "id", menuId.c_str()), overlayName_);
    currentMenu->renderMenu();
}

} // namespace host
