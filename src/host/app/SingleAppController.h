#pragma once

#include "host/app/AppController.h"

namespace host {

/// Runs the package's one game, and ends the application with it.
class SingleAppController final : public AppController
{
public:
    using AppController::AppController;

    void start() override { loadGame(GameWrapper::GAME_URL); }

private:
    void onGameQuit() override
    {
        quitGame();
        quitApp();
    }
};

} // namespace host
