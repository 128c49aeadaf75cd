/*
 * Looks up a game's call by name, fills in the arguments it left out and runs the typed function
 * stored for it.
 */
#include "host/container/MethodTable.h"

namespace host {

std::optional<rt::Value> MethodTable::call(std::string_view method, const rt::Value::List& arguments)
{
    const auto found = methods_.find(method);
    if (found == methods_.end())
        return std::nullopt;

    const auto& [most, defaults, run] = found->second;
    // There may not be more defaults than parameters, or this unsigned difference wraps around.
    const std::size_t least = most - defaults.size();
    if (arguments.size() < least || arguments.size() > most) {
        const std::string expected = std::to_string(least) + (least == most ? "" : " to " + std::to_string(most));
        throw protocol::CallError("expected " + expected + " arguments, got " + std::to_string(arguments.size()),
                                  protocol::CallError::ARGUMENT_COUNT);
    }
    rt::Value::List all = arguments;
    // Takes only the missing tail of the defaults: with two parameters, two defaults and one
    // argument, just the last default is added.
    all.insert(all.end(), defaults.end() - static_cast<std::ptrdiff_t>(most - arguments.size()), defaults.end());
    return run(all);
}

void MethodTable::throwWrongKind(std::size_t index)
{
    throw protocol::CallError("argument " + std::to_string(index + 1) + " is of the wrong kind",
                              protocol::CallError::ARGUMENT_KIND);
}

} // namespace host
