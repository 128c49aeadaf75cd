/*
 * Reads a value without changing it: a lookup or a conversion that does not fit gives null or
 * nothing, and never throws for the wrong kind.
 */
#include "runtime/data/Value.h"

#include "runtime/base/Text.h"
#include "runtime/data/Json.h"

namespace rt {

std::optional<std::string> Value::text() const
{
    return as<std::string>() ? std::optional(*as<std::string>()) : std::nullopt;
}

const Value& Value::operator[](std::string_view name) const
{
    // One shared null outlives the call, so the reference stays valid and lookups can be chained:
    // value["a"]["b"] is null when "a" is missing.
    static const Value none;
    const Object* members = as<Object>();
    if (!members)
        return none;
    const auto member = members->find(name);
    return member == members->end() ? none : member->second;
}

std::string Value::toString() const
{
    if (const auto* text = as<std::string>())
        return *text;
    if (const auto* number = as<double>())
        return formatNumber(*number);
    return toJson(*this);
}

bool Value::operator==(const Value& other) const
{
    return held_ == other.held_;
}

} // namespace rt
