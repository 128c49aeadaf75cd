#pragma once

#include "game/support/BoardPlayer.h"
#include "game/support/GameHarness.h"
#include "runtime/display/Clip.h"

#include <gmock/gmock.h>

namespace test {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr char CLICK_SOUND[] = "mouseDown.wav";
inline constexpr char MENU_MUSIC[] = "menuMusicFile.wav";
inline constexpr char LEVEL_MUSIC[] = "gameMusicFile.wav";

class ShellTest : public testing::Test, public GameHarness
{
protected:
    /// An exception in the game's code is reported and survived, so only this shows it.
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    std::string saved(std::string_view key) const { return store().get(key).toString(); }
    std::string textOf(std::string_view path) const { return shown<rt::TextField>(path).text(); }
    int frameOf(std::string_view path) const { return shown<rt::Clip>(path).currentFrame(); }
    double volumeOf(std::string_view sound) const { return played(sound).at(played(sound).size() - 1).volume; }

    /// Without the medals and other achievements, which are the board's business.
    Lines takeShellCalls()
    {
        Lines calls = takeHostCalls();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("grantAchievement"); });
        return calls;
    }

    BoardPlayer player{*this};
};

} // namespace test
