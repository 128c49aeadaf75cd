/*
 * Turns a JSON text into the table of extensions that a device offers, and refuses whatever it
 * does not understand. The readers nest as the text does: extensions hold functions, functions
 * hold outcomes, and outcomes hold events. Each checks its object's members and throws on the
 * first fault, and readTable puts the key in front as the error passes out, so a message reads
 * like "extension: function: reason".
 */
#include "runtime/device/DeviceDescription.h"

#include "runtime/base/Text.h"
#include "runtime/data/Json.h"

#include <algorithm>

namespace rt {
namespace {

/// Requires an object, and refuses members that mean nothing: a misspelt one would otherwise go unnoticed.
void checkMembers(const Value& value, std::initializer_list<std::string_view> known)
{
    if (!value.as<Value::Object>())
        throw std::runtime_error("expected an object, not " + toJson(value));
    // A "note" is accepted in each object checked here, as a place for remarks. The tables' keys
    // are not checked this way, so a "note" directly in "extensions" is read as an extension.
    for (const auto& [name, member] : *value.as<Value::Object>())
        if (name != "note" && std::ranges::find(known, name) == known.end())
            throw std::runtime_error("unexpected member \"" + name + '"');
}

/// A member that may be missing, but not of another kind.
template <class Kind>
std::optional<Kind> member(const Value& object, const std::string& name, const std::string& kindName)
{
    // A member written as null counts as missing, and so does a member of something that is not an
    // object.
    const Value& value = object[name];
    if (value.isNull())
        return std::nullopt;
    if (!value.as<Kind>())
        throw std::runtime_error('"' + name + "\" must be " + kindName);
    return *value.as<Kind>();
}

/// Reads each member of the object `name`, and adds to a failure in which of them it was.
template <class Table, class Reader>
Table readTable(const Value& owner, const std::string& name, Reader read)
{
    Table table;
    for (const auto& [key, value] : member<Value::Object>(owner, name, "an object").value_or(Value::Object())) {
        try {
            table.emplace(key, read(value));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(key + ": " + error.what());
        }
    }
    return table;
}

std::optional<Milliseconds> readDelay(const Value& after)
{
    // No delay stands for "inside", which differs from a missing "after": that gives 0
    // milliseconds.
    if (after.text() == "inside")
        return std::nullopt;
    // Any other kind of value has no number and becomes -1 here, so it is refused together with
    // negative numbers. A fraction is dropped later: 250.7 gives 250.
    if (!after.isNull() && after.number().value_or(-1) < 0)
        throw std::runtime_error(R"("after" must be a number of milliseconds or "inside")");
    return Milliseconds(toInt(after.number().value_or(0)));
}

DescribedEvent readEvent(const Value& value)
{
    // Read before the members are checked, which is harmless: on a value that is no object the
    // lookup gives null, and checkMembers refuses it below.
    DescribedEvent event{.delay = readDelay(value["after"])};
    // "invoke" decides the kind of event, and each kind has its own list of members, so an event
    // with both "invoke" and "code" is refused.
    if (const auto arguments = member<Value::List>(value, "invoke", "a list")) {
        checkMembers(value, {"invoke", "after"});
        event.invocation.emplace();
        // Arguments need not be texts: 5 becomes "5" and true becomes "true".
        for (const Value& argument : *arguments)
            event.invocation->push_back(argument.toString());
        return event;
    }
    checkMembers(value, {"code", "level", "data", "after"});
    const auto code = member<std::string>(value, "code", "a text");
    if (!code)
        throw std::runtime_error(R"(an event needs "code" or "invoke")");
    event.code = *code;
    event.level = member<std::string>(value, "level", "a text").value_or("");
    event.data = value["data"];
    return event;
}

DescribedOutcome readOutcome(const Value& value)
{
    checkMembers(value, {"answer", "failure", "events"});
    // A missing "answer" and one written as null both give a null value, while a missing "failure"
    // stays apart from an empty one.
    DescribedOutcome outcome{.answer = value["answer"], .failure = member<std::string>(value, "failure", "a text")};
    for (const Value& event : member<Value::List>(value, "events", "a list").value_or(Value::List()))
        outcome.events.push_back(readEvent(event));
    return outcome;
}

std::deque<DescribedOutcome> readFunction(const Value& value)
{
    const auto* turns = value.as<Value::List>();
    // A single outcome may stand without a list around it; a list keeps its order.
    if (!turns)
        return {readOutcome(value)};
    if (turns->empty())
        throw std::runtime_error("the list of outcomes is empty");
    std::deque<DescribedOutcome> outcomes;
    std::ranges::transform(*turns, std::back_inserter(outcomes), readOutcome);
    return outcomes;
}

DescribedExtension readExtension(const Value& value)
{
    checkMembers(value, {"contextType", "functions"});
    return {.contextType = member<std::string>(value, "contextType", "a text"),
            .functions = readTable<decltype(DescribedExtension::functions)>(value, "functions", readFunction)};
}

} // namespace

DeviceDescription parseDeviceDescription(std::string_view json)
{
    // Errors in the JSON itself leave from here, without any key in front.
    const Value device = parseJson(json);
    checkMembers(device, {"extensions"});
    return readTable<DeviceDescription>(device, "extensions", readExtension);
}

} // namespace rt
