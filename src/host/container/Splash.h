#pragma once

#include "host/core/Log.h"
#include "host/ui/OwnedNode.h"
#include "runtime/display/Container.h"
#include "runtime/events/Subscription.h"
#include "runtime/modules/Loader.h"
#include "runtime/time/Timer.h"

namespace host {

/// The studio's splash on its coloured background, over the whole stage for as long as this object lives.
class Splash
{
public:
    static constexpr char SPLASH_URL[] = "qfSplashAnim.dat";
    static constexpr rt::Milliseconds SPLASH_DURATION{3000};

    /// `onFinished` is called when the splash has had its time, or cannot be loaded. It may destroy this object.
    Splash(Log log, rt::Action onFinished);

private:
    void centre();

    OwnedNode<> background_;
    OwnedNode<rt::Loader> loader_;
    rt::Subscriptions listeners_;
    rt::Timer timer_;
};

} // namespace host
