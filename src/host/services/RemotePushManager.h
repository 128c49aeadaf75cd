#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/events/Subscription.h"

namespace host {

/// Registers the device with the hosted push service, and opens the link of a notification that the player has
/// answered.
class RemotePushManager : public rt::Singleton<RemotePushManager>
{
public:
    /// Stays inactive when the device has no push, the player has turned it off, or the build has no `pushAppId`.
    /// Throws when the service fails to start.
    RemotePushManager();

    bool active() const { return active_; }

private:
    bool active_ = false;
    rt::Subscriptions events_;
};

} // namespace host
