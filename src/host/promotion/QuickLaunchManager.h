#pragma once

#include "host/bridges/Bridge.h"
#include "host/ui/OwnedNode.h"
#include "runtime/base/Singleton.h"
#include "runtime/display/Container.h"

namespace host {

/// Offers the lock-screen SDK's quick launch at the main menu: its opt-in, a button for its settings, and an overlay
/// that points to them. It does nothing unless setting `qui` is "true".
class QuickLaunchManager : public rt::Singleton<QuickLaunchManager>
{
public:
    static constexpr Bridge SDK{"sdk.lockscreen"};

    QuickLaunchManager();

    static void checkOverlaysWithGameLocation(const std::string& gameState);

private:
    void createButton();

    /// Null while the quick launch is not active.
    OwnedNode<rt::Container> button_;
    rt::Subscription taps_;
};

} // namespace host
