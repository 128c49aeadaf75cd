#pragma once

#include "runtime/base/Color.h"

#include <pugixml.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace rt {

/// An element of a manifest or a scene, read strictly: a wrong value throws `std::runtime_error`, naming it.
class Element
{
public:
    explicit Element(pugi::xml_node node) : node_(node) {}
    /// The root of a parsed document, which must have this name.
    static Element root(const pugi::xml_document& document, std::string_view name);

    std::string_view kind() const { return node_.name(); }
    std::vector<Element> children() const;
    std::string content() const { return node_.text().get(); }

    bool has(const char* attribute) const { return !node_.attribute(attribute).empty(); }
    std::string text(const char* attribute) const { return node_.attribute(attribute).value(); }
    /// A text that must be there and not be empty.
    std::string required(const char* attribute) const;
    double number(const char* attribute, double otherwise = 0) const;
    bool flag(const char* attribute, bool otherwise = false) const;
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    std::optional<Color> color(const char* attribute) const;

    /// The enumerator at the index of the attribute's word.
    template <class Enum>
    Enum choice(const char* attribute, std::initializer_list<std::string_view> words, Enum otherwise) const
    {
        return has(attribute) ? static_cast<Enum>(indexOf(attribute, words)) : otherwise;
    }

    [[noreturn]] void fail(const std::string& reason) const;
    [[noreturn]] void failAttribute(const char* attribute) const;

private:
    std::size_t indexOf(const char* attribute, std::initializer_list<std::string_view> words) const;

    pugi::xml_node node_;
};

} // namespace rt
