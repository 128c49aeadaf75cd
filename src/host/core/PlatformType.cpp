/*
 * Turns a store's number into its name by its position in a table.
 */
#include "host/core/PlatformType.h"

#include <iterator>

namespace host {

std::string PlatformType::platformToString(int id)
{
    // The order must match Id: 6 gives "googleplay", while -1 and 17 give "unknown".
    constexpr const char* NAMES[] = {"nook",       "amazon",  "desktop",    "samsung", "appworld", "nabi",
                                     "googleplay", "ark",     "snappcloud", "ios",     "meep",     "mobiroo",
                                     "tstore",     "synapsy", "appebee",    "mobile8", "opera"};
    return id >= 0 && id < std::ssize(NAMES) ? NAMES[id] : "unknown";
}

} // namespace host
