#pragma once

#include "host/services/gameservices/GameServicesProvider.h"
#include "host/services/gameservices/LootsieExtension.h"
#include "host/services/gameservices/StoreButton.h"
#include "runtime/time/Timer.h"

namespace host {

/// Turns medals, finished levels and time spent into Lootsie's awards. Setting `lts` configures it.
class LootsieService final : public GameServicesProvider
{
public:
    static constexpr rt::Milliseconds TIMER_DELAY{120000};

    /// Throws when the device has no such extension, or it fails to start.
    LootsieService();

    void initialize() override;
    std::string getName() const override { return "lootsie"; }
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& gameState) override;

    /// Starts or stops the awards for time spent.
    void toggleTimer(bool on);
    /// "default", "topLeft", "topRight", "bottomLeft", "bottomRight", "centerLeft" or "centerRight". The extension is
    /// not told, and shows awards where it likes.
    const std::string& displayLocation() const { return displayLocation_; }

private:
    void onStoreTap();

    LootsieExtension bridge_;
    std::string displayLocation_ = "default";
    rt::Milliseconds awardPeriod_ = TIMER_DELAY;
    rt::Timer awardTimer_;
    StoreButton button_{"lootsieOverlay", [this] { onStoreTap(); }};
};

} // namespace host
