#pragma once

#include "host/promotion/overlays/Attributes.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"

namespace host {

/// Draws one `item` element of an overlay's menu: a text, a picture or a rectangle, with its shadows.
class MenuItemBase : public rt::Container
{
public:
    explicit MenuItemBase(pugi::xml_node item);

    /// Its menu is being replaced. An item holds nothing that must end before it does.
    virtual void dispose() {}

    const pugi::xml_node myData;

    /// The size of an item's letters, and what it may be at most.
    static constexpr double FONT_SIZE = 10;
    static constexpr double MAX_FONT_SIZE = 500;

protected:
    /// With `over`, each filter's `rollover` element has its say.
    void applyFilters(bool over);
    const std::string& actionText() const { return values_.action; }

private:
    struct Values
    {
        std::string action;
        std::string text;
        double alpha;
        /// Its colour also fills a rectangle.
        rt::TextFormat format;
    };

    static Values getDefaultValues();
    void pullValuesFromNode();
    void create();
    static rt::DropShadow getBitmapFilter(const Attributes& filter);
    void createText(const rt::Rect& box);
    void setText(rt::TextField& field) const;
    const std::string& getBaseText() const { return values_.text; }
    static std::string fixXMLNewlines(std::string_view text);
    void createPicture(const std::string& source);

    Values values_ = getDefaultValues();
};

} // namespace host
