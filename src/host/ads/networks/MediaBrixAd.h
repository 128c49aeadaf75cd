#pragma once

#include "host/ads/networks/SdkAdapter.h"
#include "runtime/time/Timer.h"

namespace host {

/// Rewarded videos that come with the network's own opt-in and result screens, so this notifies the game itself. It has
/// two zones: videos that grant a reward, and videos that rescue a player who is stuck.
class MediaBrixAd final : public SdkAdapter
{
public:
    static constexpr rt::Milliseconds RETRY_DELAY{120000};

    MediaBrixAd();
    /// Starts the SDK. Throws when that fails.
    void init();

    void showRewardedVideo() override;
    bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                  const std::string& bonusOffer, const std::string& bonusConfirmation) override;
    bool includesRewardUI() const override { return true; }

private:
    using Text = std::optional<std::string>;

    struct Zone
    {
        const char* id;
        /// How the setting `mode` names it.
        const char* mode;
        /// The beginnings of its analytics events.
        const char *loadingEvent, *readyEvent, *showingEvent, *successEvent, *declinedEvent;
        /// For its opt-in screen.
        Text title, offer;

        bool ready = false;
        /// The reward of the video that is playing has been confirmed.
        bool confirmed = false;
    };

    /// Gives the app id.
    Text readSettings();
    void listen();
    /// Hears a callback of the SDK for the zones that this knows.
    void onZoneNotice(std::string_view code, rt::Callback<void(Zone&)> listener);
    /// Null when the last check was for neither.
    Zone* currentZone();

    void onStarted();
    void onClosed(Zone& zone);
    void load(const Zone& zone) const;
    void startRetryTimer();

    Zone rewards_;
    Zone rescue_;
    /// Which zones are loaded: the mode of one, or "both".
    Text supportMode_ = "rewards";
    Text currentMode_;
    rt::Timer retryTimer_;
    rt::Subscriptions lifecycle_;
};

} // namespace host
