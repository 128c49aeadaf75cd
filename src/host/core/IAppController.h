#pragma once

#include "host/core/IGameServicesAPI.h"

#include <string>

namespace host {

/// What the rest of the host needs of the game container.
class IGameWrapper
{
public:
    virtual ~IGameWrapper() = default;

    /// Does nothing while no game is connected.
    virtual void notifyGame(const std::string& event) = 0;
    /// Tells every service that follows the game's states.
    virtual void reportGameState(const std::string& gameState) = 0;
    /// Opens the store page of another app.
    virtual void onOpenAppPurchasePage(const std::string& packageName) = 0;

    IGameServicesAPI* gameServicesAPI = nullptr;
};

/// What the rest of the host needs of the controller.
class IAppController
{
public:
    virtual ~IAppController() = default;

    virtual IGameWrapper& gameWrapper() = 0;
    /// A `newBaseUrl` takes the place of the context's more-games address. No page has categories.
    virtual void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {}) = 0;
    virtual void closeMoreGames() = 0;
    virtual void quitApp() = 0;
};

} // namespace host
