#pragma once

#include "host/ads/PickList.h"
#include "host/core/IInterstitialAdManager.h"
#include "runtime/data/Value.h"
#include "runtime/net/Http.h"

namespace host {

/// The host's own mediation of interstitials. A request that passes the gates goes to one network, drawn by the weights
/// that the game-data service gives; when that cannot show, a short chain of backups follows.
class InterstitialAdManager final : public IInterstitialAdManager
{
public:
    /// Asks the service for the weights. The store context must have been chosen.
    InterstitialAdManager();

    void showAd(const std::string& location, bool force = false) override;
    void receiveGameState(const std::string& state) override;
    void gameEnd() override {}
    void includeAdProvider(AdNetworkBase& adProvider) override;
    void showBackupAd() override;

    /// Opens the more-games promotion of any one network that has one. False when none has.
    bool showMoreGames();

private:
    using Name = std::optional<std::string>;

    void onWeights(const rt::Reply& reply);
    /// Both throw `std::runtime_error` on what they cannot read.
    void readWeights(const rt::Value& reply);
    PickList buildWeightArray(const rt::Value& entries) const;
    bool networkActive(const std::string& name) const;

    bool passesGates(bool force);
    Name selectNetwork() const;
    AdNetworkBase* findNetwork(const Name& name) const;
    AdNetworkBase& getNetworkByName(const Name& name) const;
    bool drawBackup();
    void walkToBackup();

    std::vector<AdNetworkBase*> adProviders_;
    /// The first that registered. It answers for every name that has no adapter.
    AdNetworkBase* defaultProvider_ = nullptr;

    /// "all", or the name of the primary network.
    Name networkMode_ = "admob";
    bool weightsReady_ = false;
    /// This app's own weights and the general ones. Each is in use only if the reply had it.
    bool usePackageWeights_ = false;
    PickList privateWeights_;
    bool useDefaultWeights_ = false;
    PickList defaultWeights_;
    rt::Subscription weightsRequest_;

    double adSkipCount_;
    int adCount_ = 0;

    // The current request.
    std::string lastLocation_;
    AdNetworkBase* currentNetwork_ = nullptr;
    std::vector<std::string> failedNetworks_;
    std::size_t backupCount_ = 0;
};

} // namespace host
