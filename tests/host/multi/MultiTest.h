#pragma once

#include "host/app/MultiAppController.h"
#include "host/core/FileStorage.h"
#include "support/HostTest.h"
#include "support/ModuleFiles.h"

namespace test {

/// The application in multi-game mode. The packaged picker's game button starts the test game.
class MultiTest : public HostTest
{
protected:
    static constexpr char PLAY[] = "btn_loadgame_game";

    MultiTest() { build.description["mod"] = "multi"; }

    /// Runs until the picker, or with setting `dup` the updater, is there.
    void startPicker(const Table& description = {})
    {
        start(description);
        advance(host::MultiAppController::START_DELAY);
    }

    void play()
    {
        click(PLAY);
        awaitGame();
    }

    /// A picker whose root has these children.
    static std::string picker(const std::string& children)
    {
        return packModule(sceneModule(R"(<symbol name="main">)" + children + "</symbol>"));
    }

    /// A button in a place of its own, counted from 0.
    static std::string button(const std::string& name, int place = 0)
    {
        return R"(<group name=")" + name + R"(" x=")" + std::to_string(60 * place) +
               R"("><rect width="50" height="50" fill="#ffffff"/></group>)";
    }

    static const rt::Folder& storage() { return host::FileStorage::getStorageDirectory(); }

    int countOnConsole(const std::string& line) const
    {
        return static_cast<int>(std::ranges::count(consoleLines, line));
    }
};

} // namespace test
