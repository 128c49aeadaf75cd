/*
 * Ends the services in order and gives the host short ways to the log and the game. `notifyGame`
 * and `gameServices` go through the controller slot.
 */
#include "host/core/WrapperSlots.h"

namespace host {

void WrapperSlots::endServices()
{
    appController = nullptr;
    interstitialAdManager = nullptr;
    rewardAdManager = nullptr;
    while (!services_.empty()) {
        // The service leaves the vector before `last` destroys it, so its destructor finds only
        // earlier services there.
        const std::shared_ptr<void> last = std::move(services_.back());
        services_.pop_back();
    }
}

void textDebug(const std::string& text)
{
    if (WrapperSlots* slots = WrapperSlots::getInstance())
        slots->textDebug(text);
}

void notifyGame(const std::string& notice)
{
    if (IAppController* controller = wrapper().appController)
        controller->gameWrapper().notifyGame(notice);
}

IGameServicesAPI* gameServices()
{
    IAppController* controller = wrapper().appController;
    return controller ? controller->gameWrapper().gameServicesAPI : nullptr;
}

} // namespace host
