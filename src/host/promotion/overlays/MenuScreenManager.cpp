#include "host/promotion/overlays/MenuScreenManager.h"

#include "host/promotion/overlays/ActionManager.h"

namespace host {

MenuScreenManager::MenuScreenManager(pugi::xml_node description, std::string overlayName)
    : description_(description), overlayName_(std::move(overlayName))
{
    ActionManager::registerAction("showMenu" + overlayName_, [this](const std::string& id) { renderMenu(id); });
}

void MenuScreenManager::renderMenu(const std::string& menuId)
{
    if (currentMenu) {
        currentMenu->dispose();
        currentMenu->removeFromParent();
    }
    // Held here too, since an enter action may replace the screen that is running it.
    const auto screen =
        add<MenuScreen>(description_.find_child_by_attribute("menu", "id", menuId.c_str()), overlayName_);
    currentMenu = screen;
    screen->renderMenu();
}

} // namespace host
