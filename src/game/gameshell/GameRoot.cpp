/*
 * Holds the module on its first frame until the host reports that its container is ready, then
 * moves to the second and lowers the stage quality there.
 */
#include "game/gameshell/GameRoot.h"

#include "game/qfgameapi/QFGameAPI.h"
#include "runtime/display/Stage.h"

namespace game {

namespace {

constexpr const char* GAME_ID = "com.quillfengames.mirebloomfree";
constexpr int WAITING_FRAME = 1;
constexpr int RUNNING_FRAME = 2;

} // namespace

GameRoot::GameRoot(const rt::Blueprint& blueprint) : Clip(blueprint)
{
    setFrameScript(WAITING_FRAME, [this] { greetHost(); });
    setFrameScript(RUNNING_FRAME, [] { rt::stage().setQuality(rt::Quality::Low); });
}

void GameRoot::greetHost()
{
    QFGameAPI::create(rt::stage(), GAME_ID);
    // Subscribed before gameReady(), so that an answer given during that call is heard too.
    apiReady_ = QFGameAPI::addEventListener(QFGameEvent::CONTAINER_READY, [this] { onApiReady(); });
    QFGameAPI::gameReady();
}

void GameRoot::onApiReady()
{
    QFGameAPI::log("API READY GO FORWARD");
    showFrame(RUNNING_FRAME);
}

} // namespace game
