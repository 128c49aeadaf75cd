#pragma once

#include "host/promotion/overlays/MenuScreen.h"

namespace host {

/// Shows one menu of an overlay's description at a time. It answers the action "showMenu" followed by the overlay's
/// name, and so must live for as long as actions run.
class MenuScreenManager final : public rt::Container
{
public:
    /// `description` is the root element of a document that outlives this.
    MenuScreenManager(pugi::xml_node description, std::string overlayName);

    /// Builds the menu afresh, in place of the one that is shown.
    void renderMenu(const std::string& menuId);

    /// Null until a menu has been rendered.
    std::shared_ptr<MenuScreen> currentMenu;

private:
    pugi::xml_node description_;
    std::string overlayName_;
};

} // namespace host
