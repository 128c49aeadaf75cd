/*
 * Stands in for the host's interstitial, reward and game service interfaces, so that a test can
 * watch the calls that reach them without a real provider behind them. Methods declared with
 * MOCK_METHOD take expectations and actions from the test. The others are plain overrides that do
 * nothing or give a fixed answer, and no expectation can be set on them.
 */
#pragma once

#include "host/core/IGameServicesAPI.h"
#include "host/core/IInterstitialAdManager.h"
#include "host/core/IRewardAdManager.h"

#include <gmock/gmock.h>

namespace test {

using Text = const std::string&;

struct MockInterstitials : host::IInterstitialAdManager
{
    MOCK_METHOD(void, showAd, (Text, bool), (override));
    MOCK_METHOD(void, receiveGameState, (Text), (override));
    MOCK_METHOD(void, gameEnd, (), (override));
    // A call to a plain override passes silently, while an unexpected call to a mocked method
    // makes gmock print a warning.
    void includeAdProvider(host::AdNetworkBase&) override {}
    void showBackupAd() override {}
};

struct MockRewards : host::IRewardAdManager
{
    // Answers false until a test sets an action, so a test in which a video is on offer has to say
    // so.
    MOCK_METHOD(bool, isRewardedVideoAvailable, (Text, Text, Text, Text), (override));
    MOCK_METHOD(bool, isRewardedVideoAvailableFiltered, (Text, const FilterName&), (override));
    MOCK_METHOD(void, pause, (), (override));
    MOCK_METHOD(void, resume, (), (override));
    MOCK_METHOD(void, supplyRewardUI, (ShowFunction), (override));
    void requestRewardedVideo() override {}
    void requestRewardedVideoFiltered(Text, const FilterName&) override {}
    void listenForCurrencyEvent(CurrencyFunction) override {}
    void customOptIn(bool) override {}
    void customOptInFiltered(bool, const FilterName&) override {}
    void includeAdProvider(host::AdNetworkBase&) override {}
    void videoSuccess() override {}
    void videoFail() override {}
    void showCurrencyOffer() override {}
    void changeMediabrixZone(Text, Text, Text, bool, Text) override {}
};

struct MockGameServices : host::IGameServicesAPI
{
    MOCK_METHOD(void, displayScoreboard, (Text), (override));
    MOCK_METHOD(void, submitScore, (Text, double, Text), (override));
    MOCK_METHOD(void, grantAchievement, (Text), (override));
    MOCK_METHOD(bool, hasAchievement, (Text), (override));
    MOCK_METHOD(void, receiveGameState, (Text), (override));
    void initialize() override {}
    std::string getName() const override { return "mock"; }
    void openOverlay() override {}
    void hideScoreboard() override {}
    void displayAchievements() override {}
    // Fixed: a test cannot make it true without turning it into a mocked method.
    bool disableAds() override { return false; }
};

} // namespace test
