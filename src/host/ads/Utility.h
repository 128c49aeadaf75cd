#pragma once

#include "runtime/base/Random.h"

#include <utility>
#include <vector>

namespace host {

class Utility
{
public:
    Utility() = delete;

    /// A uniform draw from 0 to `count` - 1.
    static std::size_t randomIndex(std::size_t count)
    {
        return static_cast<std::size_t>(rt::random() * static_cast<double>(count));
    }

    /// Sattolo's variant: the result is one cycle, so of two or more elements none keeps its place.
    template <class Element>
    static void shuffleKnuth(std::vector<Element>& list)
    {
        for (std::size_t count = list.size(); count > 1; --count)
            std::swap(list[count - 1], list[randomIndex(count - 1)]);
    }
};

} // namespace host
