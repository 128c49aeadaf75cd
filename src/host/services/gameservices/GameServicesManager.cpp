/*
 * Spreads each game service request over the registered providers. Providers add themselves
 * through `addProvider`, and the overrides hand a member function pointer to `tellAll` for
 * commands or `askAll` for yes-or-no questions. With no providers, commands do nothing and
 * questions answer false.
 */
#include "host/services/gameservices/GameServicesManager.h"

#include "host/core/WrapperSlots.h"

namespace host {

// `Params` comes from the member pointer and `Args` from the call, so the two need only be
// convertible. No provider may be added during the loop, since `push_back` can invalidate its
// iterators.
template <class... Params, class... Args>
void GameServicesManager::tellAll(void (IGameServicesAPI::*operation)(Params...), const Args&... args)
{
    for (IGameServicesAPI* provider : activeServices_)
        (provider->*operation)(args...);
}

template <class... Params, class... Args>
bool GameServicesManager::askAll(bool (IGameServicesAPI::*question)(Params...), const Args&... args)
{
    bool any = false;
    // `|=` makes the call each time, where `||` would skip the rest after the first yes.
    for (IGameServicesAPI* provider : activeServices_)
        any |= (provider->*question)(args...);
    return any;
}

GameServicesManager& GameServicesManager::getInstance()
{
    return wrapper().ensure<GameServicesManager>();
}

void GameServicesManager::addProvider(IGameServicesAPI& provider)
{
    // Keeps the address without owning the provider, which must therefore outlive its use here. A
    // provider added twice would get each request twice.
    getInstance().activeServices_.push_back(&provider);
}

void GameServicesManager::openOverlay()
{
    tellAll(&IGameServicesAPI::openOverlay);
}

void GameServicesManager::displayScoreboard(const std::string& scoreboardId)
{
    tellAll(&IGameServicesAPI::displayScoreboard, scoreboardId);
}

void GameServicesManager::hideScoreboard()
{
    tellAll(&IGameServicesAPI::hideScoreboard);
}

void GameServicesManager::submitScore(const std::string& scoreboardId, double score, const std::string& extra)
{
    tellAll(&IGameServicesAPI::submitScore, scoreboardId, score, extra);
}

void GameServicesManager::displayAchievements()
{
    tellAll(&IGameServicesAPI::displayAchievements);
}

void GameServicesManager::grantAchievement(const std::string& achievementId)
{
    tellAll(&IGameServicesAPI::grantAchievement, achievementId);
}

bool GameServicesManager::hasAchievement(const std::string& achievementId)
{
    return askAll(&IGameServicesAPI::hasAchievement, achievementId);
}

void GameServicesManager::receiveGameState(const std::string& gameState)
{
    tellAll(&IGameServicesAPI::receiveGameState, gameState);
}

// One provider's yes outweighs any number of noes.
bool GameServicesManager::disableAds()
{
    return askAll(&IGameServicesAPI::disableAds);
}

} // namespace host
