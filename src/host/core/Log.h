#pragma once

#include "runtime/base/Console.h"
#include "runtime/events/Callback.h"

#include <string>

namespace host {

/// A log whose destination can be replaced: the debug trace, unless the test console has taken it over.
class Log
{
public:
    using Sink = rt::Callback<void(const std::string& message, int level)>;

    static constexpr int ERROR_LEVEL = 2;

    Log() = default;
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    void operator()(const std::string& message, int level = 0) const
    {
        if (sink_)
            sink_(message, level);
        else
            rt::trace(message);
    }

private:
    Sink sink_;
};

} // namespace host
