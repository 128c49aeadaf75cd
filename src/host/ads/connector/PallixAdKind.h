#pragma once

#include "host/ads/connector/Pallix.h"

namespace host {

/// One of the connector's three kinds of rewarded advert. All have the same operations and events, under names of their
/// own.
struct PallixAdKind
{
    using Text = Pallix::Text;

    static const PallixAdKind SUCCESS;
    static const PallixAdKind HELPER;
    static const PallixAdKind NEUTRAL;

    void (*setAutoMode)(Pallix& connector, Text title, Text text, bool useGameGUI);
    void (Pallix::*show)(Text tag, Text filterName);
    void (Pallix::*filter)(Text filterName, Text keywords);
    void (Pallix::*setVars)(Text network, Text json);
    Text (Pallix::*networkName)(Text filterName);
    bool (Pallix::*providesGUI)(Text filterName);
    PallixEvent::Type ready, unavailable, dismissed, failed, granted;
};

} // namespace host
