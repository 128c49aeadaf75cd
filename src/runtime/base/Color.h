/*
 * Pairs a packed colour with a separate opacity, opaque black by default.
 */
#pragma once

#include <cstdint>

namespace rt {

struct Color
{
    std::uint32_t rgb = 0;
    double alpha = 1;

    bool operator==(const Color&) const = default;
};

} // namespace rt
