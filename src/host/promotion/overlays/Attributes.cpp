/*
 * Looks an attribute up in the overriding element first and then in the element itself, and checks
 * numbers against a range.
 */
#include "host/promotion/overlays/Attributes.h"

#include "host/core/WrapperSlots.h"
#include "runtime/base/Text.h"

#include <algorithm>

namespace host {

std::optional<std::string> Attributes::find(const char* name) const
{
    for (const pugi::xml_node node : {overrides_, element_}) {
        if (const pugi::xml_attribute attribute = node.attribute(name))
            return attribute.value();
    }
    return std::nullopt;
}

double Attributes::number(const char* name, double absent, double least, double most) const
{
    const std::optional<std::string> written = find(name);
    if (!written)
        return absent;
    const std::optional<double> value = rt::parseNumber(*written);
    // A value out of range is dropped, not clamped: a font size of 600 with a limit of 500 gives
    // `absent`. A bad override also gives `absent`, not the element's own value.
    if (value && *value >= least && *value <= most)
        return *value;
    textDebug(std::string("Ignoring ") + name + "=\"" + *written + "\" of an overlay's " + element_.name());
    return absent;
}

double Attributes::alpha(double absent) const
{
    return std::clamp(number("alpha", absent), 0.0, 1.0);
}

// The range given here keeps the cast within 32 bits.
rt::Color Attributes::color() const
{
    // A fourth byte is allowed, and means nothing.
    return {static_cast<std::uint32_t>(number("color", 0, 0, 0xFFFFFFFF)) & 0xFFFFFF};
}

} // namespace host
