#pragma once

#include "runtime/base/Singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class XMLOverlay;

/// The promotion overlays of this build, and the actions by which they reach the rest of the host. It is made on its
/// first use.
class OverlayManager : public rt::Singleton<OverlayManager>
{
public:
    OverlayManager();
    ~OverlayManager();

    /// `entry` is "name", "name,vertical" or "name,vertical,horizontal".
    static void registerOverlay(const std::string& entry);
    /// Lets every overlay show or hide itself. A location is a game state, or any other name that an overlay lists.
    static void checkOverlaysWithGameLocation(const std::string& location);
    /// The app has resumed. No overlay cares.
    static void onActivate() {}

private:
    void closeOverlay(const std::string& name);

    std::vector<std::unique_ptr<XMLOverlay>> overlays_;
};

} // namespace host
