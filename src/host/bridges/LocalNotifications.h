#pragma once

#include "host/bridges/Bridge.h"

#include <string>

namespace host {

struct LocalNotification
{
    int id = 0;
    double secondsFromNow = 0;
    std::string title;
    std::string message;
    std::string actionLabel;
    rt::Value extraData;
};

/// Notifications that the device shows at a time of the application's choosing.
class LocalNotifications
{
public:
    LocalNotifications() = delete;

    /// The codes of the status events: one has come while the application ran, or has started it. Their data has
    /// `title`, `message` and `extraData`.
    static constexpr const char* ARRIVALS[] = {"foregroundNotification", "resumedFromNotification"};

    static bool isSupported() { return BRIDGE.present(); }

    /// Starts the service and gives the source of its events. Both operations throw on failure.
    static rt::Extension& create()
    {
        BRIDGE.call("create");
        return BRIDGE.require();
    }

    static void schedule(const LocalNotification& what)
    {
        BRIDGE.call("schedule",
                    {what.id, what.secondsFromNow, what.title, what.message, what.actionLabel, what.extraData});
    }

private:
    static constexpr Bridge BRIDGE{"device.localNotifications"};
};

} // namespace host
