#pragma once

#include "host/promotion/overlays/Attributes.h"
#include "runtime/display/Container.h"

namespace host {

/// Draws one `item` element of an overlay's menu: a text, a picture or a rectangle, with its shadows.
class MenuItemBase : public rt::Container
{
public:
    explicit MenuItemBase(pugi::xml_node myData);

protected:
    /// With `over`, each filter's `rollover` element has its say.
    static std::vector<rt::DropShadow> readFilters(pugi::xml_node item, bool over);

private:
    void create(const Attributes& item);
    void createText(const Attributes& item);
    void createPicture(const std::string& source);
};

/// An item that runs its action text when the pointer is released over it.
class CustomButton final : public MenuItemBase
{
public:
    CustomButton(pugi::xml_node myData, std::string parentMenuName);

private:
    void runActions() const;

    std::string action_;
    std::string parentMenuName_;
    rt::Subscriptions pointer_;
};

/// Holds an item in its place in the menu. It is empty when the item is of no known type.
class MenuItem final : public rt::Container
{
public:
    /// `parentMenuName` is the name of the overlay.
    MenuItem(pugi::xml_node myData, const std::string& parentMenuName);
};

} // namespace host
