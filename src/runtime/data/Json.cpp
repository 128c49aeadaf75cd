#include "runtime/data/Json.h"

#include "runtime/base/Budgets.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace rt {
namespace {

using Json = nlohmann::json;

/// Up to here a double holds every whole number.
constexpr double MAX_EXACT = 0x1p53;

Value toValue(const Json& json, std::uint64_t depth)
{
    if (depth > budget::JSON_NESTING)
        budget::overBudget("the JSON text", "nests", budget::JSON_NESTING, "levels deep");
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json)
            list.push_back(toValue(item, depth + 1));
        return list;
    }
    if (json.is_object()) {
        Value::Object object;
        for (const auto& [name, member] : json.items())
            object.emplace(name, toValue(member, depth + 1));
        return object;
    }
    return {};
}

Json fromValue(const Value& value)
{
    if (const auto* flag = value.as<bool>())
        return *flag;
    if (const auto* number = value.as<double>()) {
        const bool whole = std::abs(*number) <= MAX_EXACT && *number == std::trunc(*number);
        return whole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
    }
    if (const auto* text = value.as<std::string>())
        return *text;
    if (const auto* list = value.as<Value::List>()) {
        Json array = Json::array();
        for (const Value& item : *list)
            array.push_back(fromValue(item));
        return array;
    }
    if (const auto* members = value.as<Value::Object>()) {
        Json object = Json::object();
        for (const auto& [name, member] : *members)
            object[name] = fromValue(member);
        return object;
    }
    return nullptr;
}

} // namespace

Value parseJson(std::string_view text)
{
    // The parser would take it for the end of the text, and accept whatever follows.
    if (text.find('\0') != std::string_view::npos)
        throw std::runtime_error("not JSON: it holds a zero byte");
    // Counted as they are parsed, since a text of tiny values costs many times its length.
    std::uint64_t values = 0;
    const Json::parser_callback_t count = [&values](int, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::value || event == Json::parse_event_t::object_start ||
            event == Json::parse_event_t::array_start) {
            if (++values > budget::JSON_VALUES)
                budget::overBudget("the JSON text", "holds", budget::JSON_VALUES, "values");
        }
        return true;
    };
    try {
        return toValue(Json::parse(text, count), 0);
    } catch (const Json::exception& error) {
        // The parser's message begins with its own error number, in brackets.
        const std::string message = error.what();
        throw std::runtime_error("not JSON:" + message.substr(message.find(']') + 1));
    }
}

std::optional<Value> tryParseJson(std::string_view text)
{
    try {
        return parseJson(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string toJson(const Value& value)
{
    return fromValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace rt
