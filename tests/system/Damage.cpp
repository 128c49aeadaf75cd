/*
 * Makes damaged variants of bytes, delimited text, JSON, XML and values, with all choices drawn
 * from the caller's `Dice`. The JSON and XML functions parse their input, damage the tree and
 * print it again; when parsing fails, and sometimes by choice, they damage the raw text instead.
 * Absurd content comes from shared tables of odd numbers and texts, through `oddText` and
 * `oddValue`. Since the dice are the only source of chance, the same input and dice state give the
 * same damage, and an added or reordered roll changes everything rolled after it.
 */
#include "Damage.h"

#include "runtime/base/Text.h"
#include "runtime/data/Json.h"

#include <pugixml.hpp>

#include <sstream>

namespace test {
namespace {

using rt::Value;

constexpr std::size_t MANY = 20'000;
constexpr std::size_t REPEATED_BYTES = 60'000;
constexpr double ODD_NUMBERS[] = {0,    -1,    0.5,    1e-9,    1e-300, 3,       90,   161,   -200,  900,
                                  4000, 16000, 99'999, -99'999, 0x1p31, -0x1p31, 1e18, 1e300, -1e300};
constexpr const char* ODD_TEXTS[] = {"",
                                     " ",
                                     "NaN",
                                     "Infinity",
                                     "1e999",
                                     "0xFFFFFFFFFFFFFFFF",
                                     "true",
                                     "false",
                                     "null",
                                     ",;|,;|",
                                     "{}{{a}",
                                     "%s%n%",
                                     "a\r\nb",
                                     "../../out",
                                     "/dev/zero",
                                     ".",
                                     "file:///",
                                     "storage:",
                                     "\xFF\xC0\x80\xED\xA0\x80\xE2",
                                     "\u202E\U0001F40C\u0301\u05D0"};

std::string repeated(std::string_view text, std::size_t times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

std::string oddText(Dice& dice)
{
    // One text in twelve is huge: "word " repeated 20,000 times makes 100,000 bytes.
    if (dice.oneIn(12))
        return repeated(dice.oneOf({"W", "word ", "\n", "a,1;", "a/"}), MANY);
    return dice.oneIn(2) ? rt::formatNumber(dice.among(ODD_NUMBERS)) : dice.among(ODD_TEXTS);
}

Value oddValue(const Value& original, Dice& dice)
{
    // Five of the eight outcomes replace the value outright. Case 1 wraps it or turns it into text
    // and case 2 buries it in lists, so there the original is still inside.
    switch (dice.below(8)) {
    case 0:
        return dice.oneOf<Value>({nullptr, true, false, Value::List(), Value::Object()});
    case 1:
        return dice.oneOf<Value>({Value::List(1, original), Value::Object{{"", original}}, original.toString()});
    case 2: {
        Value nested = original;
        for (int depth = dice.oneOf({20, 195, 250}); depth > 0; --depth)
            nested = Value::List(1, nested);
        return nested;
    }
    case 3:
    case 4:
        return oddText(dice);
    default:
        return dice.among(ODD_NUMBERS);
    }
}

void damageAttribute(pugi::xml_attribute attribute, Dice& dice)
{
    // A number gets another one more often than not: what is no number is refused at the door.
    const bool number = rt::parseNumber(attribute.value()) && !dice.oneIn(4);
    const std::string value = number ? rt::formatNumber(dice.among(ODD_NUMBERS)) : damagedText(attribute.value(), dice);
    attribute.set_value(value.c_str());
}

std::string printed(pugi::xml_node node)
{
    // Raw format adds no indentation or line breaks, so the length of the result is close to what
    // the node adds to the document.
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

void damageElement(pugi::xml_node element, pugi::xml_node other, Dice& dice)
{
    // The handles are copied out first, so that the cases below can pick by index and change
    // attributes without walking a list that is changing.
    const std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
    pugi::xml_node parent = element.parent();
    // Cases 6 and up pick from the attributes, so an element without any rolls only 0 to 5. With
    // attributes, 10 to 13 land in the default, which makes a damaged attribute value the
    // likeliest outcome.
    switch (dice.below(attributes.empty() ? 6 : 14)) {
    case 0:
        parent.remove_child(element);
        break;
    case 1:
        element.set_name(other.name());
        break;
    case 2:
        element.append_copy(other);
        break;
    case 3:
        element.text() = damagedText(element.text().get(), dice).c_str();
        break;
    case 4:
        // The number of copies shrinks as the element grows, which bounds the document: 300,000
        // bytes divided by an element of 100 make 3,000 copies, and an element longer than 300,000
        // bytes gets none.
        for (std::size_t copies = 5 * REPEATED_BYTES / printed(element).size(); copies > 0; --copies)
            parent.insert_copy_after(element, element);
        break;
    case 5: {
        // Each step goes into the child just added, so this builds one chain of nested elements
        // and not a row of siblings.
        pugi::xml_node inner = element;
        for (std::size_t depth = dice.oneOf<std::size_t>({30, MANY}); depth > 0; --depth)
            inner = inner.append_child(element.name());
        break;
    }
    case 6:
        element.remove_attribute(dice.among(attributes));
        break;
    case 7:
        // Another element's value is often a name that exists, and so makes twins and cycles.
        for (pugi::xml_attribute attribute : attributes)
            if (const pugi::xml_attribute same = other.attribute(attribute.name()); same && dice.oneIn(2))
                attribute.set_value(std::string(same.value()).c_str());
        break;
    case 8:
    case 9: {
        const char* name = dice.oneOf({"scale", "scaleX", "width", "height", "rotation", "size", "slice", "alpha"});
        // Removed first, because appending does not look for an existing attribute and would leave
        // two of the same name. Removing one that is absent does nothing.
        element.remove_attribute(name);
        element.append_attribute(name) = dice.among(ODD_NUMBERS);
        break;
    }
    default:
        damageAttribute(dice.among(attributes), dice);
    }
}

} // namespace

std::string damagedBytes(std::string bytes, Dice& dice)
{
    // With no bytes there is no position to pick below.
    if (bytes.empty())
        return oddText(dice);
    // Formats keep their directories at the ends.
    const auto place = [&] {
        // The offset is always below the size, whichever limit is rolled. In 5,000 bytes, a limit
        // of 64 and an offset of 10 give byte 10 or, counted from the end, byte 4,989.
        const std::size_t offset = dice.below(std::min(bytes.size(), dice.oneOf<std::size_t>({64, 1024, SIZE_MAX})));
        return dice.oneIn(2) ? offset : bytes.size() - 1 - offset;
    };
    const std::size_t at = place();
    const std::size_t length = 1 + dice.below(64);
    switch (dice.below(6)) {
    case 0:
        // A position of 0 leaves nothing at all, so the empty file is among the results.
        return bytes.substr(0, at);
    case 1:
        return bytes.insert(at, bytes.substr(place(), length));
    case 2:
        return bytes.erase(at, length);
    case 3:
        // Overwrites four bytes with one repeated byte. Closer to the end than that, fewer are
        // replaced but four still written, so the result can grow by up to three bytes.
        return bytes.replace(at, 4, 4, dice.oneOf({'\0', '\x7F', '\xFF'}));
    }
    // Rolls 4 and 5 arrive here. Each pass inverts one bit, as 0x41 becomes 0x43 when bit 1 is
    // chosen; two passes that hit the same bit cancel out.
    for (std::size_t flips = 1 + dice.below(4); flips > 0; --flips) {
        char& byte = bytes[place()];
        byte = static_cast<char>(byte ^ 1 << dice.below(8));
    }
    return bytes;
}

std::string damagedText(const std::string& text, Dice& dice)
{
    // Chosen without looking at the text. "100,200" split at the comma loses one of its numbers,
    // but split at the semicolon it is a single item and is replaced whole.
    const char* separator = dice.oneOf({",", ";"});
    std::vector<std::string> items = rt::split(text, separator);
    const std::size_t index = dice.below(items.size());
    items[index] = oddText(dice);
    return rt::join(items, separator);
}

Value damagedValue(const Value& value, Dice& dice)
{
    // Walks down one random item or member per level and replaces what it ends at. The roll lets
    // it stop early, so that whole lists and objects are hit too, not just the leaves.
    if (const auto* list = value.as<Value::List>(); list && !list->empty() && !dice.oneIn(8)) {
        Value::List items = *list;
        Value& item = items[dice.below(items.size())];
        if (dice.oneIn(8))
            return Value::List(REPEATED_BYTES / (10 + rt::toJson(item).size()), item);
        item = damagedValue(item, dice);
        return items;
    }
    if (const auto* object = value.as<Value::Object>(); object && !object->empty() && !dice.oneIn(12)) {
        Value::Object members = *object;
        // These refer to the untouched original, not to the copy, so erasing from `members` leaves
        // them valid.
        const auto& [name, member] = dice.among(*object);
        if (dice.oneIn(8))
            members.erase(name);
        else
            members[name] = damagedValue(member, dice);
        return members;
    }
    return oddValue(value, dice);
}

std::string damagedJson(const std::string& json, Dice& dice)
{
    std::optional<Value> value = rt::tryParseJson(json);
    if (!value || dice.oneIn(5))
        return dice.oneIn(6) ? repeated("[", MANY) + json + repeated("]", MANY) : damagedBytes(json, dice);
    // Damages at least one place, and goes on with even odds, so that two faults can meet in one
    // document.
    do
        value = damagedValue(*value, dice);
    while (dice.oneIn(2));
    return rt::toJson(*value);
}

std::string damagedXml(const std::string& xml, Dice& dice)
{
    pugi::xml_document document;
    if (!document.load_string(xml.c_str()) || dice.oneIn(8))
        return damagedBytes(xml, dice);
    // A document that loaded has at least one element, so there is something to pick. The two
    // picks are independent and may be the same element.
    const pugi::xpath_node_set elements = document.select_nodes("//*");
    const pugi::xml_node victim = dice.among(elements).node();
    damageElement(victim, dice.among(elements).node(), dice);
    return printed(document);
}

} // namespace test
