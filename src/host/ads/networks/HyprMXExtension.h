#pragma once

#include "host/bridges/Bridge.h"
#include "runtime/device/Application.h"

namespace host {

/// The publisher's bridge to HyprMX. Readiness comes back as a status, but an offer runs outside the application, so
/// its outcome comes back as an invocation. Both become plain events. Every operation throws when it fails.
class HyprMXExtension : public rt::EventDispatcher
{
public:
    static constexpr Bridge BRIDGE{"com.vzl.HyprMX"};

    static constexpr char EVENT_OFFER_AVAILABLE[] = "offersAvailable";
    static constexpr char EVENT_NO_OFFERS_AVAILABLE[] = "noOffersAvailable";
    static constexpr char EVENT_ERROR[] = "error";

    static constexpr char EVENT_NO_CONTENT_AVAILABLE[] = "onNoContentAvailable";
    static constexpr char EVENT_OFFER_CANCELLED[] = "onOfferCancelled";
    static constexpr char EVENT_OFFER_COMPLETED[] = "onOfferCompleted";
    static constexpr char EVENT_USER_OPTED_OUT[] = "onUserOptedOut";

    HyprMXExtension()
    {
        for (const char* code : {EVENT_OFFER_AVAILABLE, EVENT_NO_OFFERS_AVAILABLE, EVENT_ERROR})
            listeners_ += BRIDGE.require().onStatus(code, [this, code] { dispatchEvent(rt::Event(code)); });
        listeners_ += rt::application().addEventListener(rt::InvokeEvent::INVOKE, [this](rt::InvokeEvent& event) {
            if (!event.arguments.empty())
                dispatchEvent(rt::Event(event.arguments.front()));
        });
    }

    void init(const std::optional<std::string>& distributorId, const std::optional<std::string>& propertyId) const
    {
        BRIDGE.call("initFunctionKey", {distributorId, propertyId});
    }
    /// It must come before `init`.
    void overrideUserId(const std::string& userId) const { BRIDGE.call("overrideFunctionKey", {userId}); }
    /// Asks whether there are offers.
    void prepare() const { BRIDGE.call("prepareFunctionKey"); }
    void show() const { BRIDGE.call("showFunctionKey"); }

private:
    rt::Subscriptions listeners_;
};

} // namespace host
