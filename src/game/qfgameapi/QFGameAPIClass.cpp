/*
 * Runs the handshake between game and host, turns host notices into events on the instance, and
 * carries commands and direct calls the other way. The handshake completes once both gameReady_
 * and containerReady_ are set, whichever comes first. Until the game is ready its notices are
 * dropped, and until the container is ready commands throw.
 */
#include "game/qfgameapi/QFGameAPIClass.h"

#include "game/qfgameapi/QFGameAPI.h"
#include "runtime/base/Console.h"

namespace game {

namespace {

/// The notices that become an event of the same name.
constexpr QFGameEvent::Type PASSED_ON[] = {
    QFGameEvent::PROFILE_CHANGED, QFGameEvent::USER_PRESSED_BACK_BUTTON, QFGameEvent::GAME_PAUSING,
    QFGameEvent::GAME_RESUMED,    QFGameEvent::MORE_GAMES_SHOWING,       QFGameEvent::MORE_GAMES_DISMISSED,
    QFGameEvent::GAME_QUITTING,
};

} // namespace

void QFGameAPIClass::gameReady()
{
    // The exchange sets the flag and yields its old value, so a second call does not repeat the
    // handshake. If the container is not ready yet, __containerReady() completes it later.
    if (!std::exchange(gameReady_, true) && containerReady_)
        completeHandshake();
}

void QFGameAPIClass::__containerReady(protocol::CommandCallback callback)
{
    containerCallback_ = std::move(callback);
    containerReady_ = true;
    if (gameReady_)
        completeHandshake();
}

void QFGameAPIClass::completeHandshake()
{
    // Raised before the ready command goes out. containerReady_ is already true, so listeners may
    // send commands from inside this event, and those reach the host first.
    raise(QFGameEvent::CONTAINER_READY);
    // A listener may have quit.
    if (instance_)
        containerDispatch(protocol::CMD_GAME_READY, instance_->gameId(), {});
}

void QFGameAPIClass::__onContainerMessage(std::string_view type, const rt::Value::List& params)
{
    rt::trace("on container message:" + std::string(type) + "/" + std::to_string(params.size()));
    if (!gameReady_) {
        rt::trace("container msg ignored, game not ready.");
        return;
    }
    // Kept out of PASSED_ON because the event has a name of its own, while the notice is matched
    // by the command's constant.
    if (type == protocol::CMD_SET_PLATFORM)
        raise(QFGameEvent::SETTING_PLATFORM);
    for (const QFGameEvent::Type& known : PASSED_ON) {
        if (known.name == type)
            raise(known);
    }
}

void QFGameAPIClass::raise(QFGameEvent::Type type)
{
    // Held, because a listener that quits has the instance disposed of.
    if (const std::shared_ptr<QFGameAPI> instance = instance_)
        instance->dispatchEvent(QFGameEvent(type));
}

void QFGameAPIClass::containerDispatch(const std::string& command, std::string gameId, const rt::Value::List& arguments)
{
    if (!containerReady_)
        throw std::logic_error("API not ready; wait for QFGameEvent.CONTAINER_READY.");
    rt::trace("**dispatch internal:" + command);
    containerCallback_(command, gameId, arguments);
}

rt::Value QFGameAPIClass::apiCall(std::string_view func, const rt::Value::List& arguments)
{
    if (!wrapperAPI_)
        return {};
    try {
        // An empty result from the host object becomes a null value, the same answer as when no
        // host object is set.
        return wrapperAPI_->call(func, arguments).value_or(rt::Value());
    } catch (const std::exception& error) {
        const auto* numbered = dynamic_cast<const protocol::CallError*>(&error);
        // "failed" fills the place of the game id, since this path can run with no instance to
        // ask. An exception that is not a CallError is logged with error id 0.
        containerDispatch(protocol::CMD_LOG, "failed",
                          {"failed api call of:" + std::string(func) + " message:" + error.what() +
                           " error id:" + std::to_string(numbered ? numbered->code : 0)});
        return {};
    }
}

} // namespace game
