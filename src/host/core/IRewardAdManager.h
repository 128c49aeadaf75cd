#pragma once

#include "runtime/events/Callback.h"

#include <optional>
#include <string>

namespace host {

class AdNetworkBase;

/// Rewarded videos. The game learns how one has ended only through a notice.
class IRewardAdManager
{
public:
    using FilterName = std::optional<std::string>;
    using ShowFunction = rt::Callback<void(const std::string& videoType, const std::string& videoTitle)>;
    using CurrencyFunction = rt::Callback<void(int amount)>;

    virtual ~IRewardAdManager() = default;

    /// Also chooses the network for the next request, and takes the texts for the opt-in and the result.
    virtual bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                          const std::string& bonusOffer, const std::string& bonusConfirmation) = 0;
    virtual bool isRewardedVideoAvailableFiltered(const std::string& videoType, const FilterName& filterName) = 0;
    /// The game has asked to pause, or to resume.
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Starts the opt-in, and then the video.
    virtual void requestRewardedVideo() = 0;
    virtual void requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filterName) = 0;
    /// The game has an opt-in screen of its own, and answers it with `customOptIn`.
    virtual void supplyRewardUI(ShowFunction showFunction) = 0;
    virtual void listenForCurrencyEvent(CurrencyFunction currencyFunction) = 0;
    virtual void customOptIn(bool optIn) = 0;
    virtual void customOptInFiltered(bool optIn, const FilterName& filterName) = 0;
    virtual void includeAdProvider(AdNetworkBase& adProvider) = 0;
    /// For adapters: the reward is due, or it is not.
    virtual void videoSuccess() = 0;
    virtual void videoFail() = 0;
    virtual void showCurrencyOffer() = 0;
    virtual void changeMediabrixZone(const std::string& placement, const std::string& rewardTitle,
                                     const std::string& rewardText, bool useCustomUI, const std::string& zone) = 0;
};

} // namespace host
