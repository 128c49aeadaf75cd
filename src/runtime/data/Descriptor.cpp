/*
 * Reads the descriptor's XML into plain strings and tables, and refuses one whose id could not
 * name a folder. Elements and attributes are matched without their namespace prefix. Looking below
 * a missing element gives an empty node, whose text is empty, so only the root and the id need a
 * check of their own.
 */
#include "runtime/data/Descriptor.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace rt {
namespace {

constexpr std::size_t MAX_ID_LENGTH = 255;

/// Without the prefix of its namespace.
std::string_view localName(std::string_view name)
{
    // Without a colon, find gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.find(':') + 1);
}

bool isElement(pugi::xml_node node, std::string_view name)
{
    return node.type() == pugi::node_element && localName(node.name()) == name;
}

pugi::xml_node child(pugi::xml_node parent, std::string_view name)
{
    // Looks at direct children only and takes the first that matches.
    return parent.find_child([name](pugi::xml_node node) { return isElement(node, name); });
}

/// Comments and CDATA sections cut an element's text into pieces.
std::string textOf(pugi::xml_node element)
{
    std::string text;
    for (const pugi::xml_node piece : element)
        text += piece.value();
    return text;
}

Descriptor::Table readTable(pugi::xml_node parent, std::string_view rowName, std::string_view keyName)
{
    Descriptor::Table table;
    for (const pugi::xml_node row : parent) {
        // The prefix is ignored here too, so "xml:lang" is found as "lang". Rows without the key
        // are left out.
        const auto key = row.find_attribute([keyName](auto each) { return localName(each.name()) == keyName; });
        if (key && isElement(row, rowName))
            table[key.value()] = textOf(row);
    }
    return table;
}

bool isFolderName(std::string_view name)
{
    // Taking the byte as unsigned keeps those of UTF-8 characters, 0x80 and up, from counting as
    // control characters. The length limit is in bytes as well.
    const auto forbidden = [](unsigned char c) { return c == '/' || c < ' '; };
    return name != "." && name != ".." && name.size() <= MAX_ID_LENGTH && std::ranges::none_of(name, forbidden);
}

} // namespace

Descriptor Descriptor::parse(std::string_view xml)
{
    pugi::xml_document document;
    // The parser would otherwise drop text that is only white space, and with it the blanks
    // between two CDATA sections. The extra nodes do no harm, as isElement passes over them.
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw std::runtime_error("not XML: " + std::string(parsed.description()) + " at byte " +
                                 std::to_string(parsed.offset));

    const pugi::xml_node root = child(document, "application");
    if (!root)
        throw std::runtime_error("the root element is not <application>");

    const pugi::xml_node window = child(root, "initialWindow");
    Descriptor result{
        .id = textOf(child(root, "id")),
        .versionNumber = textOf(child(root, "versionNumber")),
        .renderMode = textOf(child(window, "renderMode")),
        .aspectRatio = textOf(child(window, "aspectRatio")),
        .description = readTable(child(root, "description"), "text", "lang"),
        .settings = readTable(child(root, "settings"), "setting", "name"),
    };
    // Must stay a test of its own, since isFolderName accepts an empty name.
    if (result.id.empty())
        throw std::runtime_error("the application has no <id>");
    if (!isFolderName(result.id))
        throw std::runtime_error("the application's <id> cannot be the name of a folder");
    return result;
}

Size Descriptor::designSize() const
{
    return aspectRatio == "portrait" ? Size{600, 1024} : Size{1024, 600};
}

} // namespace rt
