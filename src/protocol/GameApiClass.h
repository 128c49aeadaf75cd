#pragma once

#include "protocol/HostObject.h"
#include "runtime/modules/Domain.h"

#include <optional>
#include <string>

namespace protocol {

/// Which of its optional buttons the host wants the game to show.
struct ConfigAPI
{
    bool showQuitButtons = false;
    bool showMoreGamesButtons = false;
    bool showLeaderboardButtons = false;
};

using CommandCallback =
    rt::Callback<void(const std::string& command, const std::string& gameId, const rt::Value::List& arguments)>;

/// A game's API class as the host sees it. The module defines one under `QUALIFIED_NAME`.
class GameApiClass : public rt::Definition
{
public:
    static constexpr char QUALIFIED_NAME[] = "com.quillfengames.qfgameapi.QFGameAPI";

    /// Hands over the host's end of the command channel: its half of the handshake.
    virtual void __containerReady(CommandCallback callback) = 0;
    virtual void __onContainerMessage(std::string_view type, const rt::Value::List& params) = 0;
    /// The module is about to be unloaded. A client with nothing to release need not have this.
    virtual void __dispose() {}
    /// Gives the target of direct calls. A client that is too old to make any refuses by throwing.
    virtual void setWrapperAPI(HostObject& wrapperAPI) = 0;

    std::string platform;
    std::string playerName = "NotSet";
    /// Absent until the game has made its API instance.
    std::optional<ConfigAPI> config;
    /// Absent in a client that does not know of the back key.
    std::optional<bool> gameHandlesBackButton;
};

} // namespace protocol
