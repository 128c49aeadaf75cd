#pragma once

#include "host/core/PendingRequests.h"
#include "host/services/APICall.h"
#include "runtime/base/Singleton.h"
#include "runtime/time/Clock.h"

#include <optional>
#include <string>

namespace host {

/// The client of the game-data service: usage statistics and newsletter subscriptions. Nothing is queued or retried.
class QFGameDataAPI : public rt::Singleton<QFGameDataAPI>
{
public:
    static constexpr int STAT_APP_STARTED = 1;
    static constexpr int STAT_APP_ERROR = 2;
    static constexpr int STAT_MOREGAMES_OPEN = 3;
    static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
    static constexpr int STAT_ADVERT_FOLLOW = 5;
    static constexpr int STAT_HANDLE_URL = 6;
    static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
    static constexpr int STAT_GAME_PLAY = 8;
    static constexpr int STAT_ADVERT_VIEW = 9;
    static constexpr int STAT_COMBOGAME_LOAD = 31;
    static constexpr int STAT_COMBOGAME_UNLOAD = 32;
    static constexpr int STAT_KIVO_ID = 36;

    /// The service's base address followed by `path`.
    static std::string url(std::string_view path);

    /// `comboGame` is for multi-game mode.
    static void init(std::string gameId, std::string deviceId, std::string context, bool comboGame = false);

    /// These two throw `std::logic_error` before `init`.
    static void logStat(int stat, const std::string& data = {}, APICall::Handler onSuccess = {},
                        APICall::Handler onError = {});
    static void subscribe(const std::string& email, const std::string& name = {}, APICall::Handler onSuccess = {},
                          APICall::Handler onError = {});

    /// In multi-game mode: reports the game, and reports under its id until `unloadComboGame`.
    static void comboGameLoaded(const std::string& gameId);
    /// In multi-game mode: reports how long the game was played.
    static void unloadComboGame();

private:
    void send(std::string_view call, rt::Fields arguments, APICall callbacks);

    bool initialized_ = false;
    std::string gameId_;
    std::string mainGameId_;
    std::string deviceId_;
    std::string context_;
    bool comboGame_ = false;
    /// Absent unless a game of the picker is being played.
    std::optional<rt::Milliseconds> comboGameStarted_;
    PendingRequests requests_;
};

} // namespace host
