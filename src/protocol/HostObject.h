#pragma once

#include "runtime/data/Value.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace protocol {

/// A failure of a direct call that has a number to report beside its message.
class CallError : public std::runtime_error
{
public:
    static constexpr int ARGUMENT_COUNT = 1;
    static constexpr int ARGUMENT_KIND = 2;

    CallError(const std::string& message, int number) : std::runtime_error(message), code(number) {}

    int code;
};

/// The host as a game sees it: methods that are called by name.
class HostObject
{
public:
    /// Nothing when there is no such method, null when the method has no result. Throws what the method throws.
    virtual std::optional<rt::Value> call(std::string_view method, const rt::Value::List& arguments) = 0;

protected:
    ~HostObject() = default;
};

} // namespace protocol
