/*
 * Lays the chances of the names end to end as runs, and finds the run that a random number falls
 * into.
 */
#include "host/ads/PickList.h"

#include "host/ads/Utility.h"

#include <algorithm>
#include <cmath>

namespace host {

void PickList::add(std::string name, double weight)
{
    if (weight <= 0)
        return;
    // A weight of 2.1 gives 3 chances, and 250 gives 100.
    const auto chances = static_cast<std::size_t>(std::ceil(std::min(weight, MAX_WEIGHT)));
    runs_.push_back({std::move(name), chances + (runs_.empty() ? 0 : runs_.back().end)});
}

std::optional<std::string> PickList::draw() const
{
    if (runs_.empty())
        return std::nullopt;
    // With ends 3 and 5, the numbers 0 to 2 give the first name, 3 and 4 the second.
    return std::ranges::upper_bound(runs_, Utility::randomIndex(runs_.back().end), {}, &Run::end)->name;
}

} // namespace host
