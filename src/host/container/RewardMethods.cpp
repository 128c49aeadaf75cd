/*
 * Registers the rewarded-video calls by wrapping member functions of the manager, so that each
 * call is logged and then forwarded to whichever manager is in the slot at that moment.
 */
#include "host/container/RewardMethods.h"

#include "host/core/WrapperSlots.h"

namespace host {

namespace {

/// Without a manager there is no video, and nothing is done.
template <class Result, class... Params>
void forward(MethodTable& table, const std::string& name, Result (IRewardAdManager::*operation)(Params...),
             rt::Value::List defaults = {})
{
    // The lambda outlives this function, so it holds the name and the member pointer by value. Its
    // parameter types come from the manager's method, and the table checks a game's arguments
    // against them.
    const auto method = [name, operation](Params... arguments) {
        textDebug("GameWrapper:" + name);
        IRewardAdManager* manager = wrapper().rewardAdManager;
        // `Result()` is the answer without a manager, such as false for a bool; it is also valid
        // when the method returns void.
        return manager ? (manager->*operation)(arguments...) : Result();
    };
    table.add(name, method, std::move(defaults));
}

} // namespace

void addRewardMethods(MethodTable& table)
{
    using Manager = IRewardAdManager;
    // One default-made value, for the last parameter only. With braces this would be a list that
    // holds the number 1.
    const rt::Value::List noFilter(1);
    forward(table, "requestRewardedVideo", &Manager::requestRewardedVideo);
    forward(table, "isRewardedVideoAvailable", &Manager::isRewardedVideoAvailable, rt::Value::List(4, "replace"));
    forward(table, "supplyRewardUI", &Manager::supplyRewardUI);
    forward(table, "customOptIn", &Manager::customOptIn);
    forward(table, "requestRewardedVideoFiltered", &Manager::requestRewardedVideoFiltered, noFilter);
    forward(table, "isRewardedVideoAvailableFiltered", &Manager::isRewardedVideoAvailableFiltered, noFilter);
    forward(table, "customOptInFiltered", &Manager::customOptInFiltered, noFilter);
    forward(table, "changeMediabrixZone", &Manager::changeMediabrixZone);
    forward(table, "listenForCurrencyEvent", &Manager::listenForCurrencyEvent);
    forward(table, "showCurrencyOffer", &Manager::showCurrencyOffer);
}

} // namespace host
