/*
 * Reads an item element over a set of defaults and then draws it according to its medium. The
 * values must be read before create, which uses them for the text format, the fill and the alpha.
 * Shadows are derived anew from the filter elements whenever applyFilters is called, so a rollover
 * needs no saved state.
 */
#include "host/promotion/overlays/MenuItemBase.h"

#include "host/core/WrapperSlots.h"
#include "host/promotion/overlays/AssetLibrary.h"
#include "runtime/base/Text.h"
#include "runtime/display/Shape.h"

namespace host {

namespace {

constexpr double MAX_SCALE = 100;

} // namespace

MenuItemBase::MenuItemBase(pugi::xml_node item) : myData(item)
{
    pullValuesFromNode();
    create();
}

MenuItemBase::Values MenuItemBase::getDefaultValues()
{
    return {.action = "undefined",
            .text = "default text",
            .alpha = 1,
            .format = {.font = "Cooper Black", .size = FONT_SIZE}};
}

void MenuItemBase::pullValuesFromNode()
{
    const Attributes item(myData);
    // Attributes that are absent leave the default standing. An item without an action thus keeps
    // "undefined", which a button passes on like any other name.
    values_.action = item.find("action").value_or(values_.action);
    values_.text = item.find("text").value_or(values_.text);
    values_.alpha = item.alpha(values_.alpha);

    rt::TextFormat& format = values_.format;
    format.size = item.number("fontsize", format.size, 1, MAX_FONT_SIZE);
    format.color = item.color();
    format.bold = item.is("bold", "true");
    format.deviceFont = item.is("embedFont", "false");
    format.leading = item.number("leading");
    if (item.is("align", "center"))
        format.align = rt::Align::Center;
    else if (item.is("align", "right"))
        format.align = rt::Align::Right;
}

void MenuItemBase::create()
{
    const Attributes item(myData);
    const std::string medium = item.text("medium");
    const rt::Rect box{0, 0, item.size("width"), item.size("height")};
    // An unknown medium draws nothing. "rect" adds a shape of the box's size with a fill of alpha
    // 0, and "rectFilled" one in the text colour.
    if (medium == "text")
        createText(box);
    else if (medium == "bitmap")
        createPicture(item.text("source"));
    else if (medium == "rect")
        add<rt::Shape>(box, rt::Color{.alpha = 0});
    else if (medium == "rectFilled")
        add<rt::Shape>(box, values_.format.color);

    // Negative factors are allowed and mirror the item; one beyond 100 either way counts as absent
    // and gives 1.
    setScale(item.number("scaleX", 1, -MAX_SCALE, MAX_SCALE), item.number("scaleY", 1, -MAX_SCALE, MAX_SCALE));
    applyFilters(false);
    setAlpha(values_.alpha);
}

void MenuItemBase::applyFilters(bool over)
{
    std::vector<rt::DropShadow> shadows;
    for (const pugi::xml_node filter : myData.children("filter")) {
        // Without a rollover child the override is an empty node, so the filter's own values hold.
        // With distance 4 and a rollover distance of 8, `over` gives 8 and leaves the rest as it
        // was.
        if (Attributes(filter).is("type", "dropShadow"))
            shadows.push_back(getBitmapFilter(Attributes(filter, over ? filter.child("rollover") : pugi::xml_node())));
    }
    setShadows(shadows);
}

rt::DropShadow MenuItemBase::getBitmapFilter(const Attributes& filter)
{
    return {.color = {filter.color().rgb, filter.alpha(1)},
            .distance = filter.number("distance", 0),
            .angle = filter.number("angle", 45),
            .blurX = filter.number("blurX", 5),
            .blurY = filter.number("blurY", 5),
            .strength = filter.number("strength", 2),
            .quality = rt::toInt(filter.number("quality", 3)),
            .inner = filter.is("inner", "true"),
            .knockout = filter.is("knockout", "true")};
}

void MenuItemBase::createText(const rt::Rect& box)
{
    const auto field = add<rt::TextField>(values_.format, box);
    field->setWordWrap(true);
    setText(*field);
    // Centres the text vertically, one pixel up, and so needs the text set first: a box 40 high
    // with text 20 high gives 9. Text taller than its box starts above it.
    field->setY((box.height - field->textSize().height) / 2 - 1);

    const bool selectable = Attributes(myData).is("selectable", "true");
    setPointerChildren(selectable);
    if (selectable)
        field->setInteraction(rt::TextField::Interaction::Selectable);
}

void MenuItemBase::setText(rt::TextField& field) const
{
    field.setText(fixXMLNewlines(GameConfig::replaceText(getBaseText())));
}

std::string MenuItemBase::fixXMLNewlines(std::string_view text)
{
    // Descriptions write a break as a backslash and an n, since XML turns a real line break in an
    // attribute into a space.
    return rt::replaceAll(text, "\\n", "\n");
}

void MenuItemBase::createPicture(const std::string& source)
{
    if (const auto picture = AssetLibrary::getInstance(source).picture)
        addChild(picture);
    else
        textDebug("No such picture for an overlay:" + source);
}

} // namespace host
