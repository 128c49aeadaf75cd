#pragma once

#include "host/core/IGameServicesAPI.h"

namespace host {

/// A provider that offers nothing, so that a real one says only what it does offer.
class GameServicesProvider : public IGameServicesAPI
{
public:
    void initialize() override {}
    void openOverlay() override {}
    void displayScoreboard(const std::string&) override {}
    void hideScoreboard() override {}
    void submitScore(const std::string&, double, const std::string& = {}) override {}
    void displayAchievements() override {}
    bool hasAchievement(const std::string&) override { return false; }
    void receiveGameState(const std::string&) override {}
    bool disableAds() override { return false; }
};

} // namespace host
