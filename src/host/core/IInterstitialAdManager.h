#pragma once

#include <string>

namespace host {

class AdNetworkBase;

/// Full-screen adverts. No operation reports an outcome to its caller.
class IInterstitialAdManager
{
public:
    virtual ~IInterstitialAdManager() = default;

    /// Asks for one advert at a named moment. `force` overrides the game services' veto.
    virtual void showAd(const std::string& location, bool force = false) = 0;
    virtual void receiveGameState(const std::string& state) = 0;
    /// The whole game has been played to its end.
    virtual void gameEnd() = 0;
    virtual void includeAdProvider(AdNetworkBase& adProvider) = 0;
    /// For the adapter last asked: it cannot show its advert, so another network may be tried.
    virtual void showBackupAd() = 0;
};

} // namespace host
