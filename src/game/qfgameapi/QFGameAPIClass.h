#pragma once

#include "game/qfgameapi/QFGameEvent.h"
#include "protocol/GameApiClass.h"
#include "runtime/base/Singleton.h"

#include <memory>

namespace game {

class QFGameAPI;

/// The class object of `QFGameAPI`: what the host finds in the module, and the owner of all class-wide state. It runs
/// the handshake and the three channels. Game code uses `QFGameAPI`.
class QFGameAPIClass final : public protocol::GameApiClass, public rt::Singleton<QFGameAPIClass>
{
public:
    QFGameAPIClass() { gameHandlesBackButton = false; }

    using Singleton::self;

    void __containerReady(protocol::CommandCallback callback) override;
    void __onContainerMessage(std::string_view type, const rt::Value::List& params) override;
    void __dispose() override { instance_.reset(); }
    void setWrapperAPI(protocol::HostObject& wrapperAPI) override { wrapperAPI_ = &wrapperAPI; }

private:
    friend class QFGameAPI;

    void gameReady();
    void completeHandshake();
    void raise(QFGameEvent::Type type);
    /// The game id is a copy because a quit request ends the instance before the host has returned.
    void containerDispatch(const std::string& command, std::string gameId, const rt::Value::List& arguments);
    rt::Value apiCall(std::string_view func, const rt::Value::List& arguments);

    std::shared_ptr<QFGameAPI> instance_;
    protocol::HostObject* wrapperAPI_ = nullptr;
    protocol::CommandCallback containerCallback_;
    bool gameReady_ = false;
    bool containerReady_ = false;
};

} // namespace game
