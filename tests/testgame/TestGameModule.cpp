/*
 * Supplies a minimal game module through which tests can work the game API from both sides. The
 * module entry registers the API, a Controls object, a GPU layer tied to it and the Root class.
 * Root announces the game when it is constructed, while Controls passes a test's commands on to
 * QFGameAPI.
 */
#include "game/qfgameapi/QFGameAPI.h"
#include "protocol/GpuLayerClass.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"
#include "runtime/modules/ModuleEntry.h"
#include "support/TestGame.h"

namespace {

using game::QFGameAPI;
using game::QFGameEvent;

class Root : public rt::Clip
{
public:
    explicit Root(const rt::Blueprint& blueprint) : Clip(blueprint)
    {
        QFGameAPI::create(rt::stage(), test::TestGame::GAME_ID);
        // Subscribed before gameReady is called, so that the event is not missed even if it comes
        // during that call.
        listeners_ += QFGameAPI::addEventListener(QFGameEvent::CONTAINER_READY, [] { QFGameAPI::log("ready"); });
        QFGameAPI::gameReady();

        listeners_ += child("quitBtn").addEventListener(rt::PointerEvent::CLICK, [] { QFGameAPI::requestQuit(); });
        // The exception leaves the click handler uncaught, which gives tests a failure inside a
        // game's own code.
        listeners_ +=
            child("failBtn").addEventListener(rt::PointerEvent::CLICK, [] { throw std::runtime_error("on purpose"); });
    }

private:
    rt::Subscriptions listeners_;
};

class Controls : public test::TestGame
{
public:
    void send(const std::string& command, const rt::Value::List& arguments) override
    {
        QFGameAPI::send(command, arguments);
    }

    rt::Value call(const std::string& method, const rt::Value::List& arguments) override
    {
        return QFGameAPI::apiCall(method, arguments);
    }

    void sendOn(const std::string& eventType, const std::string& command) override
    {
        // Detached because nothing here keeps the subscription. The command is captured by copy,
        // since the listener runs after this call has returned.
        QFGameAPI::addEventListener({eventType}, [command] { QFGameAPI::send(command); }).detach();
    }

    void setHandlesBackButton(bool handles) override { QFGameAPI::setGameHandlesBackButton(handles); }
};

class GpuLayer : public protocol::GpuLayerClass
{
public:
    explicit GpuLayer(test::TestGame& game) : game_(game) {}

    // Only notes the value on the game object, where a test can read it.
    void setTouchable(bool touchable) override { game_.gpuLayerTouchable = touchable; }

private:
    test::TestGame& game_;
};

} // namespace

MIREBLOOM_MODULE(domain)
{
    QFGameAPI::define(domain);
    // Defined before the GPU layer, which keeps a reference to this very object.
    Controls& controls = domain.define<Controls>(test::TestGame::QUALIFIED_NAME);
    domain.define<GpuLayer>(protocol::GpuLayerClass::QUALIFIED_NAME, controls);
    domain.defineClass<Root>("Root");
}
