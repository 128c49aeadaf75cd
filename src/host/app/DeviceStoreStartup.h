#pragma once

#include "host/container/GameWrapper.h"
#include "runtime/time/Timer.h"

#include <vector>

namespace host {

/// Starts the device-wide store and answers its first sync: with the defaults of setting `dso`, and with the message
/// that the service has left for this app. The store may answer before there is an overlay to show that message or a
/// container to tell, so its notices are held until `release`.
class DeviceStoreStartup
{
public:
    /// Does nothing but log when setting `dso` is "skip".
    void startDSO();
    /// For the end of the delayed start-up.
    void release(GameWrapper& container);

private:
    void whenReleased(rt::Action answer);
    void dsoReady() const;
    void dsoOffline() const;

    /// Null until the notices are released.
    GameWrapper* container_ = nullptr;
    std::vector<rt::Action> held_;
    rt::Timer releasing_;
    rt::Subscription onSynced_;
    rt::Subscription onOffline_;
};

} // namespace host
