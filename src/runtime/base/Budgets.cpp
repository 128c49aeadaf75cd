/*
 * Builds the refusal line from the inside out: the limit is worded first, the sentence is put
 * around it, and the exception carries the result.
 */
#include "runtime/base/Budgets.h"

#include <stdexcept>

namespace rt::budget {

std::string describe(std::uint64_t limit, std::string_view unit)
{
    if (unit.starts_with("bytes") && limit % MiB == 0)
        return std::to_string(limit / MiB) + " MiB" + std::string(unit.substr(5));
    std::string digits = std::to_string(limit);
    // Working from the right keeps the places still to come unshifted: 1234567 gets commas at 4,
    // then at 1. `at` is signed because it may fall below zero.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits + " " + std::string(unit);
}

std::string exceeded(std::string_view what, std::string_view verb, std::uint64_t limit, std::string_view unit)
{
    return std::string(what) + " " + std::string(verb) + " more than " + describe(limit, unit);
}

void overBudget(std::string_view what, std::string_view verb, std::uint64_t limit, std::string_view unit)
{
    throw std::runtime_error(exceeded(what, verb, limit, unit));
}

} // namespace rt::budget
