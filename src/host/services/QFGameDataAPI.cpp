/*
 * Builds one request address for each statistic or subscription, from the game, device and context
 * that init stored and the call's own arguments. The public calls are static and work on the
 * singleton, and those that report end in send. In multi-game mode gameId_ switches between the
 * main game and the loaded one, so the order of reporting and switching decides which game a
 * statistic is counted under.
 */
#include "host/services/QFGameDataAPI.h"

#include "host/core/ServiceSettings.h"
#include "runtime/base/Console.h"
#include "runtime/net/Url.h"

namespace host {

std::string QFGameDataAPI::url(std::string_view path)
{
    return serviceUrl("gameDataUrl", path);
}

void QFGameDataAPI::init(std::string gameId, std::string deviceId, std::string context, bool comboGame)
{
    QFGameDataAPI& client = self();
    // Copied, because the next line moves the argument away. unloadComboGame restores gameId_ from
    // this field.
    client.mainGameId_ = gameId;
    client.gameId_ = std::move(gameId);
    client.deviceId_ = std::move(deviceId);
    client.context_ = std::move(context);
    client.comboGame_ = comboGame;
    client.initialized_ = true;
}

void QFGameDataAPI::logStat(int stat, const std::string& data, APICall::Handler onSuccess, APICall::Handler onError)
{
    rt::Fields arguments{{"stat", std::to_string(stat)}};
    if (!data.empty())
        arguments.emplace_back("data", data);
    self().send("logStat", std::move(arguments), {std::move(onSuccess), std::move(onError)});
}

void QFGameDataAPI::subscribe(const std::string& email, const std::string& name, APICall::Handler onSuccess,
                              APICall::Handler onError)
{
    rt::Fields arguments{{"email", email}};
    if (!name.empty())
        arguments.emplace_back("name", name);
    self().send("subscribe", std::move(arguments), {std::move(onSuccess), std::move(onError)});
}

void QFGameDataAPI::comboGameLoaded(const std::string& gameId)
{
    QFGameDataAPI& client = self();
    if (!client.comboGame_)
        return;
    if (client.comboGameStarted_)
        rt::trace("[QFGameDataAPI] Bad game switch, no unload called for previous combo game.");
    // Goes out before gameId_ changes, so the load is reported under the id current until now,
    // with the new game only as data.
    logStat(STAT_COMBOGAME_LOAD, gameId);
    client.gameId_ = gameId;
    client.comboGameStarted_ = rt::clock().now();
}

void QFGameDataAPI::unloadComboGame()
{
    QFGameDataAPI& client = self();
    if (!client.comboGame_ || !client.comboGameStarted_)
        return;
    // Puts the main id back before logStat runs, so the unload counts for the main game. Game "7"
    // left after 95.8 seconds gives the data "7,95".
    const std::string left = std::exchange(client.gameId_, client.mainGameId_);
    const auto played = std::chrono::floor<std::chrono::seconds>(rt::clock().now() - *client.comboGameStarted_);
    client.comboGameStarted_.reset();
    logStat(STAT_COMBOGAME_UNLOAD, left + "," + std::to_string(played.count()));
}

void QFGameDataAPI::send(std::string_view call, rt::Fields arguments, APICall callbacks)
{
    if (!initialized_)
        throw std::logic_error("GameData API not initialized");
    // The shared fields go in front: stat 8 without data gives game_id, device, context, stat.
    arguments.insert(arguments.begin(), {{"game_id", gameId_}, {"device", deviceId_}, {"context", context_}});
    const std::string address = url("api/").append(call) + "?" + rt::encodeFields(arguments);
    rt::trace("[APICall] " + address);
    requests_.send({.url = address}, std::move(callbacks));
}

} // namespace host
