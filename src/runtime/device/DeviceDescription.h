#pragma once

#include "runtime/data/Value.h"
#include "runtime/time/Clock.h"

#include <deque>

namespace rt {

/// A status event or an invocation of the application, set off by a call.
struct DescribedEvent
{
    /// Nothing: inside the call.
    std::optional<Milliseconds> delay;
    std::string code;
    std::string level;
    Value data;
    /// The arguments, when this is an invocation.
    std::optional<std::vector<std::string>> invocation;
};

/// What one call of a function does.
struct DescribedOutcome
{
    Value answer;
    std::optional<std::string> failure;
    std::vector<DescribedEvent> events;
};

struct DescribedExtension
{
    /// Nothing: any will do.
    std::optional<std::string> contextType;
    /// The outcomes that each function has left; always at least one.
    std::map<std::string, std::deque<DescribedOutcome>, std::less<>> functions;
};

/// The extensions of a simulated device, by id.
using DeviceDescription = std::map<std::string, DescribedExtension, std::less<>>;

/// Reads the format of docs/devices.md. Throws `std::runtime_error`, saying what is wrong and where.
DeviceDescription parseDeviceDescription(std::string_view json);

} // namespace rt
