#pragma once

#include "host/core/WrapperSlots.h"

#include <exception>
#include <optional>
#include <string>

namespace host {

/// Runs `step`, and gives the message of its failure in place of throwing it.
template <class Step>
std::optional<std::string> failureOf(Step&& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Runs `step`; if it fails, writes `failureLine` to the debug log and gives false.
template <class Step>
bool guarded(const std::string& failureLine, Step&& step)
{
    const bool failed = failureOf(step).has_value();
    if (failed)
        textDebug(failureLine);
    return !failed;
}

} // namespace host
