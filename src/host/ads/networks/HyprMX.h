#pragma once

#include "host/ads/networks/HyprMXExtension.h"
#include "host/ads/networks/OfferAdapter.h"

namespace host {

/// Its SDK says whether it has offers only when it is asked, so this polls: soon after a "no", seldom after a "yes".
class HyprMX final : public OfferAdapter
{
public:
    static constexpr rt::Milliseconds RETRY_DELAY{120000};
    static constexpr rt::Milliseconds LONG_RETRY_DELAY{600000};

    HyprMX();

    bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override;
    void showRewardedVideo() override;
    void pause() override { retryTimer_.stop(); }
    void resume() override { pollAfter(retryTimer_, RETRY_DELAY); }

private:
    void start(const std::string& userId) override;
    void poll();
    /// A timer that is running keeps its schedule.
    void pollAfter(rt::Timer& timer, rt::Milliseconds delay);
    void onPollFailed();
    void onOutcome(const std::string& outcome);

    HyprMXExtension extension_;
    rt::Subscriptions events_;
    rt::Timer retryTimer_;
    rt::Timer longRetryTimer_;
    /// Any app can invoke this one, so an outcome counts only while an offer of ours is being shown.
    bool showing_ = false;
};

} // namespace host
