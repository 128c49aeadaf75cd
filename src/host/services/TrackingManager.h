#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/data/Value.h"

#include <string>

namespace host {

/// The one entry for analytics events. Settings `flr` and `ana` decide, once, which services get them.
class TrackingManager : public rt::Singleton<TrackingManager>
{
public:
    TrackingManager();

    /// Makes the manager if start-up has not yet.
    static TrackingManager& getInstance();

    static void trackCustomEvent(const std::string& name);
    /// `params` is an object of named values, or null.
    static void trackCustomEventWithParams(const std::string& event, const rt::Value& params);
    static void endSession();

private:
    void startGoogle();
    void startFlurry();
    void track(const std::string& event, const rt::Value& params) const;

    bool useFlurry_ = false;
    bool useGoogle_ = false;
};

} // namespace host
