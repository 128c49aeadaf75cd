/*
 * Turns one seeded stream into numbers, chances and picks, so an added or dropped draw changes the
 * ones after it.
 */
#pragma once

#include "runtime/base/Random.h"

#include <initializer_list>
#include <iterator>

namespace test {

/// Seeded choices, the same on every machine.
class Dice
{
public:
    explicit Dice(std::uint64_t seed) : random_(seed) {}

    double upTo(double end) { return random_.next() * end; }
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(upTo(static_cast<double>(count))); }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class Range>
    const auto& among(const Range& range)
    {
        // The range must not be empty: the index would be 0, which is then its end.
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(below(std::size(range))));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        // Returned by value, since the list's own array does not outlive the call.
        return among(choices);
    }

private:
    rt::Random random_;
};

} // namespace test
