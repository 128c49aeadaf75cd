#include "runtime/data/Json.h"

#include "runtime/base/Budgets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

using Json = nlohmann::json;

/// Up to here a double holds every whole number.
constexpr double MAX_EXACT = 0x1p53;
constexpr char TEXT[] = "the JSON text";

bool past(const JsonCost& cost)
{
    return cost.values > budget::JSON_VALUES || cost.nesting > budget::JSON_NESTING;
}

/// `nesting` is how many arrays and objects hold the value. Counting ends once past a budget.
void count(const Value& value, std::uint64_t nesting, JsonCost& cost)
{
    ++cost.values;
    const auto* list = value.as<Value::List>();
    const auto* members = value.as<Value::Object>();
    if (!list && !members)
        return;
    cost.nesting = std::max(cost.nesting, nesting + 1);
    if (list) {
        for (auto item = list->begin(); item != list->end() && !past(cost); ++item)
            count(*item, nesting + 1, cost);
    } else {
        for (auto member = members->begin(); member != members->end() && !past(cost); ++member)
            count(member->second, nesting + 1, cost);
    }
}

/// Builds the value as the parser reads the text, and counts as it goes, so that a text past a budget is refused
/// before more of it is built than the budget allows. The library builds no tree of its own: with a callback that
/// counts, its tree passes over an object's members again at the end of each object inside it, so that a text of
/// many small objects would cost the square of its length.
class ValueBuilder
{
public:
    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(Json::number_integer_t number) { return add(number); }
    bool number_unsigned(Json::number_unsigned_t number) { return add(number); }
    bool number_float(Json::number_float_t number, const Json::string_t& /*written*/) { return add(number); }
    bool string(Json::string_t& text) { return add(std::move(text)); }
    bool binary(Json::binary_t& /*bytes*/) { return add({}); }
    bool start_object(std::size_t /*members*/) { return open(true); }
    bool key(Json::string_t& name)
    {
        open_.back().name = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*items*/) { return open(false); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t /*offset*/, const std::string& /*token*/, const Json::exception& error)
    {
        // The parser's message begins with its own error number, in brackets.
        const std::string message = error.what();
        throw std::runtime_error("not JSON:" + message.substr(message.find(']') + 1));
    }

    Value take() { return std::move(result_); }

private:
    /// An array or object whose end has not been read yet.
    struct Open
    {
        bool object = false;
        Value::List items;
        Value::Object members;
        std::string name;
    };

    bool add(Value value)
    {
        ++cost_.values;
        cost_.check(TEXT);
        place(std::move(value));
        return true;
    }

    bool open(bool object)
    {
        ++cost_.values;
        cost_.nesting = std::max<std::uint64_t>(cost_.nesting, open_.size() + 1);
        cost_.check(TEXT);
        open_.push_back({.object = object});
        return true;
    }

    bool close()
    {
        Open done = std::move(open_.back());
        open_.pop_back();
        place(done.object ? Value(std::move(done.members)) : Value(std::move(done.items)));
        return true;
    }

    /// As the parser's own tree did, the last of members of one name counts.
    void place(Value value)
    {
        if (open_.empty())
            result_ = std::move(value);
        else if (Open& into = open_.back(); into.object)
            into.members.insert_or_assign(std::move(into.name), std::move(value));
        else
            into.items.push_back(std::move(value));
    }

    JsonCost cost_;
    std::vector<Open> open_;
    Value result_;
};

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

void JsonCost::check(std::string_view what) const
{
    if (values > budget::JSON_VALUES)
        budget::overBudget(what, "holds", budget::JSON_VALUES, "values");
    if (nesting > budget::JSON_NESTING)
        budget::overBudget(what, "nests", budget::JSON_NESTING, "levels deep");
}

JsonCost costOf(const Value& value)
{
    JsonCost cost;
    count(value, 0, cost);
    return cost;
}

Value parseJson(std::string_view text)
{
    // The parser would take it for the end of the text, and accept whatever follows.
    if (text.find('\0') != std::string_view::npos)
        throw std::runtime_error("not JSON: it holds a zero byte");
    ValueBuilder builder;
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.take();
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

std::optional<std::string> toExactJson(const Value& value)
{
    try {
        return fromValue(value).dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::type_error&) {
        return std::nullopt;
    }
}

} // namespace rt
