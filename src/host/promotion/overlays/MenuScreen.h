#pragma once

#include "host/promotion/overlays/MenuItem.h"

namespace host {

/// One rendering of a `menu` element. With a null element it stays empty.
class MenuScreen final : public rt::Container
{
public:
    MenuScreen(pugi::xml_node menu, std::string overlayName) : parentMenuName(std::move(overlayName)), renderData(menu)
    {
    }

    /// Makes the items, and then runs the menu's enter actions.
    void renderMenu();
    void dispose();

    /// The overlay's name.
    const std::string parentMenuName;
    const pugi::xml_node renderData;
    std::vector<std::shared_ptr<MenuItem>> menuList;
    /// From its rendering until it is disposed of.
    bool active = false;
};

} // namespace host
