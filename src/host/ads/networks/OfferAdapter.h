#pragma once

#include "host/ads/networks/SdkAdapter.h"
#include "runtime/time/Timer.h"

namespace host {

/// A network of rewarded offers that needs an id for the player. It starts, and registers, only once the device's
/// advertising id has come, and from then on its SDK tells it whether offers are ready.
class OfferAdapter : public SdkAdapter
{
protected:
    /// `title` names the network in the debug log.
    OfferAdapter(std::string name, const Bridge& sdk, std::string title);

    /// Asks for the advertising id. `start` follows at most once, and never inside this call.
    void awaitUserId();
    /// Starts the SDK and registers. It may throw.
    virtual void start(const std::string& userId) = 0;

    void setOffersAvailable(bool available);
    void onError();
    /// Tells whether there is an offer to show. If not, the failure has been reported.
    bool beginShowing(const std::string& lineIfNone) const;

    bool rewardReady_ = false;

private:
    std::string userIdFrom(const std::string& advertisingId) const;

    std::string title_;
    rt::Subscription advertisingId_;
    rt::Timer starting_;
};

} // namespace host
