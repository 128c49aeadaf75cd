#pragma once

#include <string>

namespace host {

/// The stores, by the numbers under which the servers know them.
struct PlatformType
{
    enum Id : int {
        NOOK,
        AMAZON,
        DESKTOP,
        SAMSUNG,
        APPWORLD,
        NABI,
        GOOGLEPLAY,
        ARK,
        SNAPPCLOUD,
        IOS,
        MEEP,
        MOBIROO,
        TSTORE,
        SYNAPSY,
        APPEBEE,
        MOBILE8,
        OPERA
    };

    /// "unknown" for any other number.
    static std::string platformToString(int id);
};

} // namespace host
