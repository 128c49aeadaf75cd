#pragma once

#include "runtime/events/Callback.h"
#include "runtime/media/Bitmap.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

/// A value whose kind is known only at run time: what stores hold, JSON carries, and modules and extensions exchange.
class Value
{
public:
    using List = std::vector<Value>;
    using Object = std::map<std::string, Value, std::less<>>;
    using Function = Callback<Value(const List&)>;

    /// Null: no value.
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : held_(flag) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number) : held_(static_cast<double>(number)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(const std::optional<std::string>& text) : Value(text ? Value(*text) : Value()) {}
    Value(List list) : held_(std::move(list)) {}
    Value(Object object) : held_(std::move(object)) {}
    Value(Function function) : held_(std::move(function)) {}
    Value(Bitmap bitmap) : held_(std::move(bitmap)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(held_); }

    /// The value if it is of that kind: bool, double, std::string, List, Object, Function or Bitmap. Otherwise null.
    template <class Kind>
    const Kind* as() const
    {
        return std::get_if<Kind>(&held_);
    }

    /// The value if it is of that kind, moved out, and null left in its place. Otherwise nothing, and this stays.
    template <class Kind>
    std::optional<Kind> take()
    {
        Kind* held = std::get_if<Kind>(&held_);
        if (!held)
            return std::nullopt;
        std::optional<Kind> taken(std::move(*held));
        held_ = std::monostate();
        return taken;
    }

    /// These convert nothing: a value of another kind gives no result.
    bool isTrue() const { return as<bool>() && *as<bool>(); }
    std::optional<double> number() const { return as<double>() ? std::optional(*as<double>()) : std::nullopt; }
    std::optional<std::string> text() const;

    /// A member of an object; null when there is no such member or this is no object.
    const Value& operator[](std::string_view name) const;

    /// As it is written when joined to a text: a text as it is, "null", "true", a number, or JSON for the rest.
    std::string toString() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Object, Function, Bitmap> held_;
};

} // namespace rt
