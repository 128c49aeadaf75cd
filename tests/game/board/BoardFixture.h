#pragma once

#include "Layout.h"
#include "game/support/BoardPlayer.h"
#include "game/support/GameHarness.h"
#include "runtime/display/TextField.h"

#include <gmock/gmock.h>

namespace test {

/// The packed game with a board that the test lays out. Level 2 has six columns and five rows.
struct BoardFixture : testing::Test, GameHarness
{
    using enum game::settings::State;

    /// No run, and no move.
    inline static const Layout DEAD{"ABCABC", "DEFDEF", "GHIGHI", "ABCABC", "DEFDEF"};
    /// Swapping (2, 1) with (2, 0) makes a run of three in the top row, and nothing else.
    inline static const Layout ONE_MOVE{"AACGBC", "DEADEF", "GHIGHI", "FBCABC", "MEFDEF"};

    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void start(const Layout& layout, const rt::Value::Object& saved = {})
    {
        startAtLevel(2, saved);
        layOut(layout);
    }
    void layOut(const Layout& layout)
    {
        controller().board.objectArray = boardOf(layout).objectArray;
        sounds.clear();
        takeHostCalls();
    }

    game::DataManager& controller() { return player.controller(); }
    game::settings::State state() { return controller().gameState(); }
    Layout layout() { return layoutOf(controller().board); }
    const game::BoardFrame& drawn() { return controller().renderer().frame(); }
    std::string scoreText() const { return shown<rt::TextField>("HUD/scoreTextBox").text(); }

    int framesUntil(game::settings::State wanted)
    {
        int frames = 0;
        for (; state() != wanted && frames < 1000; ++frames)
            advanceFrames(1);
        return frames;
    }
    /// Makes a swap and runs on to its match test.
    void swap(game::Cell from, game::Cell to)
    {
        player.drag(from, to);
        advanceFrames(5);
    }
    /// Gives the newest pieces, those of the last refill, these colours in the order in which they were made.
    void recolourNewest(const std::vector<int>& colours)
    {
        auto& pieces = controller().board.objectArray;
        ASSERT_GE(pieces.size(), colours.size());
        for (std::size_t index = 0; index < colours.size(); ++index)
            pieces[pieces.size() - colours.size() + index]->_subtype = colours[index];
    }
    /// Makes the next points the last that the level needs.
    void nearTarget() { controller().scoring().levelPoints = controller().scoring().levelPointsNeeded - 1; }
    /// The medals that the host has been told of since this was last asked, by their numbers.
    std::vector<int> takeMedals()
    {
        constexpr std::string_view CALL = "grantAchievement(achievement";
        std::vector<int> numbers;
        for (const std::string& call : takeHostCalls())
            if (call.starts_with(CALL))
                numbers.push_back(std::stoi(call.substr(CALL.size())));
        return numbers;
    }

    BoardPlayer player{*this};
};

} // namespace test
