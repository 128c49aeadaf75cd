/*
 * Formats a whole number with thousands separators.
 */
#include "game/utils/commaNumber.h"

namespace game::commaNumber {

std::string processNumber(std::int64_t num)
{
    constexpr std::size_t GROUP = 3;

    std::string text = std::to_string(num);
    if (num > 0) {
        // Works from the right: 1234567 becomes 1234,567 and then 1,234,567.
        for (std::size_t end = text.size(); end > GROUP; end -= GROUP)
            text.insert(end - GROUP, 1, ',');
    }
    return text;
}

} // namespace game::commaNumber
