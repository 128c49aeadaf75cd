#pragma once

#include "host/promotion/overlays/MenuItemBase.h"

namespace host {

class MenuScreen;

/// An item that runs its action text when the pointer is released over it.
class CustomButton final : public MenuItemBase
{
public:
    CustomButton(const MenuScreen& screen, pugi::xml_node item);

private:
    void runActions() const;

    /// A copy, since an action may replace the screen before the next one runs.
    std::string parentMenuName_;
    rt::Subscriptions pointer_;
};

/// Holds an item in its place in the menu.
class MenuItem final : public rt::Container
{
public:
    MenuItem(const MenuScreen& screen, pugi::xml_node item);

    void dispose();

    const pugi::xml_node myData;
    /// Null when the item is of no known type.
    std::shared_ptr<MenuItemBase> myItem;
};

} // namespace host
