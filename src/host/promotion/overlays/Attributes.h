#pragma once

#include "runtime/base/Color.h"

#include <optional>
#include <pugixml.hpp>
#include <string>

namespace host {

/// Reads the attributes of one element of an overlay's description. Descriptions can be downloaded, so a number that
/// is none, or lies beyond all reason, is logged and counts as absent.
class Attributes
{
public:
    /// The largest distance, in design pixels, that is taken at its word.
    static constexpr double MAX_LENGTH = 10000;

    /// What `overrides` has takes the place of the element's own.
    explicit Attributes(pugi::xml_node element, pugi::xml_node overrides = {})
        : element_(element), overrides_(overrides)
    {
    }

    std::optional<std::string> find(const char* name) const;
    std::string text(const char* name, const char* absent = "") const { return find(name).value_or(absent); }
    bool is(const char* name, std::string_view value) const { return find(name) == value; }

    double number(const char* name, double absent = 0, double least = -MAX_LENGTH, double most = MAX_LENGTH) const;
    /// A width or height: not negative, and 0 when absent.
    double size(const char* name) const { return number(name, 0, 0); }
    /// The attribute "alpha", held between 0 and 1.
    double alpha(double absent) const;
    /// The attribute "color"; black when absent.
    rt::Color color() const;

private:
    pugi::xml_node element_;
    pugi::xml_node overrides_;
};

} // namespace host
