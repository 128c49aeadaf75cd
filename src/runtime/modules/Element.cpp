/*
 * Wraps pugixml nodes so that attributes are read with a type, a default and a check. The checked
 * readers report a bad value through failAttribute and fail, which throw, so callers need no error
 * path of their own. A default stands in only for an attribute that is absent, never for one that
 * is wrong.
 */
#include "runtime/modules/Element.h"

#include "runtime/base/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

Element Element::root(const pugi::xml_document& document, std::string_view name)
{
    const Element root(document.document_element());
    if (root.kind() != name)
        root.fail("expected <" + std::string(name) + ">");
    return root;
}

std::vector<Element> Element::children() const
{
    std::vector<Element> elements;
    for (const pugi::xml_node child : node_.children())
        if (child.type() == pugi::node_element)
            elements.emplace_back(child);
    return elements;
}

std::string Element::required(const char* attribute) const
{
    if (text(attribute).empty())
        fail(std::string(attribute) + " is missing");
    return text(attribute);
}

double Element::number(const char* attribute, double otherwise) const
{
    // Holds for what the file gives, in both directions: 100000 passes and 100001 is refused. The
    // caller's default is returned unchecked.
    constexpr double LARGEST = 1e5;
    if (!has(attribute))
        return otherwise;
    const std::optional<double> value = parseNumber(text(attribute));
    if (!value || std::abs(*value) > LARGEST)
        failAttribute(attribute);
    return *value;
}

bool Element::flag(const char* attribute, bool otherwise) const
{
    // The index of the word becomes the bool, so "false" must stay first.
    return choice(attribute, {"false", "true"}, otherwise);
}

std::optional<Color> Element::color(const char* attribute) const
{
    if (!has(attribute))
        return std::nullopt;
    // Shorter forms grow to nine characters: "#f80" becomes "#ff8800", then "#ff8800ff". A text of
    // any other length is refused.
    std::string hex = text(attribute);
    if (hex.size() == 4)
        hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    if (hex.size() == 7)
        hex += "ff";
    const auto value = hex.size() == 9 && hex[0] == '#' ? parseNumber("0x" + hex.substr(1)) : std::nullopt;
    if (!value)
        failAttribute(attribute);
    // A double holds 32 bits exactly. From 0xff8800ff the shift leaves 0xff8800, and the low byte
    // gives an alpha of 1.
    const auto rgba = static_cast<std::uint32_t>(*value);
    return Color{rgba >> 8, (rgba & 0xFF) / 255.0};
}

std::size_t Element::indexOf(const char* attribute, std::initializer_list<std::string_view> words) const
{
    const auto found = std::ranges::find(words, text(attribute));
    if (found == words.end())
        failAttribute(attribute);
    return found - words.begin();
}

void Element::fail(const std::string& reason) const
{
    const std::string name = has("name") ? " name=\"" + text("name") + "\"" : "";
    throw std::runtime_error("<" + std::string(kind()) + name + ">: " + reason);
}

void Element::failAttribute(const char* attribute) const
{
    fail(std::string(attribute) + " cannot be \"" + text(attribute) + "\"");
}

} // namespace rt
