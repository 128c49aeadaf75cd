#include "host/ads/connector/Pallix.h"

#include "host/core/WrapperSlots.h"

namespace host {

namespace {

constexpr Bridge BRIDGE{"com.vzl.airconnector"};

} // namespace

const PallixAdKind Pallix::SUCCESS{
    .setAutoMode = "setSuccessAdsAutoMode",
    .load = "loadSuccessAd",
    .show = "showSuccessAd",
    .filter = "filterSuccessAds",
    .setVars = "setSuccessAdsVars",
    .networkName = "getSuccessAdNetworkName",
    .networkType = "getSuccessAdNetworkType",
    .networkTags = "getSuccessAdNetworkTags",
    .providesGUI = "doesSuccessAdProvideGUI",
    .ready = PallixEvent::PALLIX_SUCCESS_REWARDED_AD_READY,
    .unavailable = PallixEvent::PALLIX_SUCCESS_REWARDED_AD_UNAVAILABLE,
    .dismissed = PallixEvent::PALLIX_SUCCESS_REWARDED_AD_DISMISSED,
    .failed = PallixEvent::PALLIX_SUCCESS_REWARDED_AD_FAILED,
    .granted = PallixEvent::PALLIX_SUCCESS_REWARD_GRANTED,
};

const PallixAdKind Pallix::HELPER{
    .setAutoMode = "setHelperAdsAutoMode",
    .load = "loadHelperAd",
    .show = "showHelperAd",
    .filter = "filterHelperAds",
    .setVars = "setHelperAdsVars",
    .networkName = "getHelperAdNetworkName",
    .networkType = "getHelperAdNetworkType",
    .networkTags = "getHelperAdNetworkTags",
    .providesGUI = "doesHelperAdProvideGUI",
    .ready = PallixEvent::PALLIX_HELPER_REWARDED_AD_READY,
    .unavailable = PallixEvent::PALLIX_HELPER_REWARDED_AD_UNAVAILABLE,
    .dismissed = PallixEvent::PALLIX_HELPER_REWARDED_AD_DISMISSED,
    .failed = PallixEvent::PALLIX_HELPER_REWARDED_AD_FAILED,
    .granted = PallixEvent::PALLIX_HELPER_REWARD_GRANTED,
};

const PallixAdKind Pallix::NEUTRAL{
    .setAutoMode = "setNeutralAdsAutoMode",
    .load = "loadNeutralAd",
    .show = "showNeutralAd",
    .filter = "filterNeutralAds",
    .setVars = "setNeutralAdsVars",
    .networkName = "getNeutralAdNetworkName",
    .networkType = "getNeutralAdNetworkType",
    .networkTags = "getNeutralAdNetworkTags",
    .providesGUI = "doesNeutralAdProvideGUI",
    .ready = PallixEvent::PALLIX_NEUTRAL_REWARDED_AD_READY,
    .unavailable = PallixEvent::PALLIX_NEUTRAL_REWARDED_AD_UNAVAILABLE,
    .dismissed = PallixEvent::PALLIX_NEUTRAL_REWARDED_AD_DISMISSED,
    .failed = PallixEvent::PALLIX_NEUTRAL_REWARDED_AD_FAILED,
    .granted = PallixEvent::PALLIX_NEUTRAL_REWARD_GRANTED,
};

OnlyPallix::OnlyPallix()
{
    if (rt::Singleton<Pallix>::getInstance())
        throw std::logic_error("This is a singleton, use getInstance(), do not call the constructor directly.");
}

Pallix::Pallix()
{
    call("initialize");
    if (rt::Extension* connector = BRIDGE.open()) {
        statusEvents_ = connector->addEventListener(rt::StatusEvent::STATUS,
                                                    [this](rt::StatusEvent& event) { handleStatusEvent(event); });
    }
}

Pallix& Pallix::getInstance()
{
    return wrapper().ensure<Pallix>();
}

void Pallix::setAdsAutoMode(const PallixAdKind& kind, AdTexts texts, bool useGameGUI)
{
    texts.emplace_back(useGameGUI);
    call(kind.setAutoMode, texts);
}

void Pallix::loadAd(const PallixAdKind& kind, AdTexts texts, bool useGameGUI)
{
    texts.emplace_back(useGameGUI);
    call(kind.load, texts);
}

rt::Value Pallix::call(std::string_view function, const rt::Value::List& arguments)
{
    return BRIDGE.tryCall(function, arguments).value_or(nullptr);
}

void Pallix::handleStatusEvent(const rt::StatusEvent& event) const
{
    if (target_)
        target_->dispatchEvent(PallixEvent(event.code, event.level));
}

} // namespace host
