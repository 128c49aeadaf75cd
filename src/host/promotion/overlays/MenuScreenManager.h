#pragma once

#include "runtime/display/Container.h"

#include <pugixml.hpp>

namespace host {

/// One rendering of a `menu` element. With a null element it stays empty.
class MenuScreen final : public rt::Container
{
public:
    MenuScreen(pugi::xml_node renderData, std::string parentMenuName)
        : renderData_(renderData), parentMenuName_(std::move(parentMenuName))
    {
    }

    /// Makes the items, and then runs the menu's enter actions.
    void renderMenu();

private:
    pugi::xml_node renderData_;
    std::string parentMenuName_;
};

/// Shows one menu of an overlay's description at a time. It answers the action "showMenu" followed by the overlay's
/// name, and so must live for as long as actions run.
class MenuScreenManager final : public rt::Container
{
public:
    /// `description` is the root element of a document that outlives this.
    MenuScreenManager(pugi::xml_node description, std::string overlayName);

    /// Builds the menu afresh, in place of the one that is shown.
    void renderMenu(const std::string& menuId);

private:
    pugi::xml_node description_;
    std::string overlayName_;
};

} // namespace host
