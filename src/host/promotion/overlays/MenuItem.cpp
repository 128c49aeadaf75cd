#include "host/promotion/overlays/MenuItem.h"

#include "host/core/WrapperSlots.h"
#include "host/promotion/overlays/ActionManager.h"
#include "host/promotion/overlays/AssetLibrary.h"
#include "runtime/base/Text.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace host {

namespace {

constexpr double MAX_SCALE = 100;
constexpr double MAX_FONT_SIZE = 500;

rt::DropShadow getBitmapFilter(const Attributes& filter)
{
    return {.color = {filter.color().rgb, filter.alpha(1)},
            .distance = filter.number("distance", 0),
            .angle = filter.number("angle", 45),
            .blurX = filter.number("blurX", 5),
            .blurY = filter.number("blurY", 5),
            .strength = filter.number("strength", 2),
            .quality = rt::toInt(filter.number("quality", 3))};
}

rt::TextFormat textFormat(const Attributes& item)
{
    const rt::Align align = item.is("align", "center")  ? rt::Align::Center
                            : item.is("align", "right") ? rt::Align::Right
                                                        : rt::Align::Left;
    return {.font = "Cooper Black",
            .size = item.number("fontsize", 10, 1, MAX_FONT_SIZE),
            .color = item.color(),
            .bold = item.is("bold", "true"),
            .align = align,
            .leading = item.number("leading")};
}

std::string fixXMLNewlines(std::string_view text)
{
    return rt::replaceAll(text, "\\n", "\n");
}

} // namespace

MenuItemBase::MenuItemBase(pugi::xml_node myData)
{
    const Attributes item(myData);
    create(item);
    setScale(item.number("scaleX", 1, -MAX_SCALE, MAX_SCALE), item.number("scaleY", 1, -MAX_SCALE, MAX_SCALE));
    setShadows(readFilters(myData, false));
    setAlpha(item.alpha(1));
}

std::vector<rt::DropShadow> MenuItemBase::readFilters(pugi::xml_node item, bool over)
{
    std::vector<rt::DropShadow> shadows;
    for (const pugi::xml_node filter : item.children("filter")) {
        if (Attributes(filter).is("type", "dropShadow"))
            shadows.push_back(getBitmapFilter(Attributes(filter, over ? filter.child("rollover") : pugi::xml_node())));
    }
    return shadows;
}

void MenuItemBase::create(const Attributes& item)
{
    const std::string medium = item.text("medium");
    if (medium == "text")
        createText(item);
    else if (medium == "bitmap")
        createPicture(item.text("source"));
    else if (medium == "rect" || medium == "rectFilled")
        add<rt::Shape>(rt::Rect{0, 0, item.size("width"), item.size("height")},
                       medium == "rect" ? rt::Color{.alpha = 0} : item.color());
}

void MenuItemBase::createText(const Attributes& item)
{
    const rt::Rect box{0, 0, item.size("width"), item.size("height")};
    const auto field = add<rt::TextField>(textFormat(item), box);
    field->setWordWrap(true);
    field->setText(fixXMLNewlines(GameConfig::replaceText(item.text("text", "default text"))));
    field->setY((box.height - field->textSize().height) / 2 - 1);

    const bool selectable = item.is("selectable", "true");
    setPointerChildren(selectable);
    if (selectable)
        field->setInteraction(rt::TextField::Interaction::Selectable);
}

void MenuItemBase::createPicture(const std::string& source)
{
    if (const auto picture = AssetLibrary::getInstance(source).picture)
        addChild(picture);
    else
        textDebug("No such picture for an overlay:" + source);
}

CustomButton::CustomButton(pugi::xml_node myData, std::string parentMenuName)
    : MenuItemBase(myData), action_(Attributes(myData).text("action", "undefined")),
      parentMenuName_(std::move(parentMenuName))
{
    using rt::PointerEvent;
    setHandCursor(true);
    pointer_ += addEventListener(PointerEvent::OVER, [this, lit = readFilters(myData, true)] { setShadows(lit); });
    pointer_ += addEventListener(PointerEvent::OUT, [this, plain = readFilters(myData, false)] { setShadows(plain); });
    pointer_ += addEventListener(PointerEvent::UP, [this](PointerEvent& event) {
        // The event keeps this button alive, even when an action replaces its menu.
        runActions();
        event.stopImmediatePropagation();
    });
}

void CustomButton::runActions() const
{
    for (const std::string& piece : rt::split(action_, ";")) {
        const std::string action = GameConfig::replaceText(piece);
        ActionManager::doAction(rt::replaceFirst(action, "showMenu", "showMenu" + parentMenuName_));
    }
}

MenuItem::MenuItem(pugi::xml_node myData, const std::string& parentMenuName)
{
    const Attributes item(myData);
    if (item.is("type", "static"))
        add<MenuItemBase>(myData);
    else if (item.is("type", "button"))
        add<CustomButton>(myData, parentMenuName);

    setPosition(item.number("x"), item.number("y"));
    setVisible(item.text("visible", "true") == "true");
    setName(item.text("name"));
    if (item.is("mouseEnabled", "false")) {
        setPointerEnabled(false);
        setPointerChildren(false);
    }
}

} // namespace host
