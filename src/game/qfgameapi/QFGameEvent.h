#pragma once

#include "protocol/Messages.h"
#include "runtime/events/Event.h"

#include <optional>
#include <string>

namespace game {

/// A notice of the host, as the game hears it.
class QFGameEvent : public rt::Event
{
public:
    using Type = rt::EventType<QFGameEvent>;

    static constexpr Type CONTAINER_READY{protocol::CONTAINER_CONTAINER_READY};
    static constexpr Type GAME_PAUSING{protocol::CONTAINER_GAME_PAUSING};
    static constexpr Type GAME_RESUMED{protocol::CONTAINER_GAME_RESUMED};
    static constexpr Type GAME_QUITTING{protocol::CONTAINER_GAME_QUITTING};
    static constexpr Type MORE_GAMES_SHOWING{protocol::CONTAINER_MORE_GAMES_SHOWING};
    static constexpr Type MORE_GAMES_DISMISSED{protocol::CONTAINER_MORE_GAMES_DISMISSED};
    static constexpr Type SETTING_PLATFORM{"qfwSetPlatform"};
    static constexpr Type USER_PRESSED_BACK_BUTTON{protocol::CONTAINER_BACK_BUTTON_PRESSED};
    static constexpr Type PROFILE_CHANGED{protocol::CONTAINER_PROFILE_CHANGED};
    /// The client raises neither of these.
    static constexpr Type SCORE_SUBMIT_SUCCESS{protocol::CMD_SCORE_SUBMIT_SUCCESS};
    static constexpr Type SCORE_SUBMIT_FAILED{protocol::CMD_SCORE_SUBMIT_FAILED};

    explicit QFGameEvent(Type type) : Event(type) {}

    /// A new event of the same type, which has not been sent.
    QFGameEvent clone() const { return QFGameEvent(Type{type()}); }

    std::string toString() const
    {
        return "[QFGameEvent type=\"" + type() +
               "\" bubbles=false cancelable=false eventPhase=" + std::to_string(static_cast<int>(phase())) + "]";
    }

    /// Never filled in: the name is `QFGameAPI::platform()`.
    std::optional<std::string> platform;
};

} // namespace game
