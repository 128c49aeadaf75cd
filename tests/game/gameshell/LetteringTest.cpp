#include "ShellTest.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace test {
namespace {

/// Every shown text, in the real fonts, against the box that the scene gives it.
struct Lettering : ShellTest
{
    /// A line's height includes the gap below its letters, and a field paints a little beyond its box.
    static constexpr double SPARE_HEIGHT = 2;

    /// Each text that does not fit its box, as "where: text".
    Lines overflowing(const std::string& where) const
    {
        Lines found;
        collect(rt::stage(), where, found);
        return found;
    }

    static void collect(const rt::Node& node, const std::string& where, Lines& found)
    {
        if (!node.visible())
            return;
        if (const auto* field = dynamic_cast<const rt::TextField*>(&node)) {
            const rt::Size text = field->textSize();
            const rt::Rect box = field->localBounds();
            if (text.width > box.width || text.height > box.height + SPARE_HEIGHT)
                found.push_back(where + ": " + field->text());
        }
        if (const auto* container = dynamic_cast<const rt::Container*>(&node))
            for (const auto& child : container->children())
                collect(*child, where, found);
    }

    /// Looks at the screen now, and at each page that a press of `turn` shows.
    void lookAtPages(const std::string& where, std::string_view turn, int pages)
    {
        for (int page = 1; page <= pages; ++page) {
            EXPECT_THAT(overflowing(where + " " + std::to_string(page)), IsEmpty());
            click(turn);
        }
    }
};

TEST_F(Lettering, EveryScreenKeepsItsTextsInsideTheirBoxes)
{
    startGame({}, "showLeaderboardButtons,true");
    EXPECT_THAT(overflowing("menu"), IsEmpty());
    click("quitGameBtn");
    EXPECT_THAT(overflowing("quit question"), IsEmpty());
    click("noQuit");
    click("helpBtn");
    lookAtPages("help", "nextHelp", 6);
    click("homeBtn");
    click("medalsBtn");
    lookAtPages("medals", "nextMedals", 4);
    click("homeBtn");
    click("creditsBtn");
    EXPECT_THAT(overflowing("credits"), IsEmpty());
    click("homeBtn");
    click("playGameBtn");
    lookAtPages("chooser", "nextLoc", 16);

    // Level 1 brings its help and, once won, the first medal. The score has as many digits as the HUD will ever show.
    startAtLevel(1, {}, "showLeaderboardButtons,true");
    advance(2s);
    EXPECT_THAT(overflowing("first-play help"), IsEmpty());
    click("firstPlayHelp");
    player.controller().scoring().score = 1'999'999'000;
    player.reachTarget();
    ASSERT_TRUE(isShown("medalsNotification"));
    EXPECT_THAT(overflowing("level complete"), IsEmpty());
    EXPECT_EQ(textOf("HUD/scoreTextBox").size(), 13u);
    player.winLevel();
    EXPECT_THAT(overflowing("level score"), IsEmpty());
    click("continueBtn");
    click("homeBtn");
    EXPECT_THAT(overflowing("leave question"), IsEmpty());

    startAtLevel(160, {}, "showLeaderboardButtons,true");
    player.controller().scoring().score = 1'999'999'000;
    player.winLevel();
    EXPECT_THAT(overflowing("game complete"), IsEmpty());
}

} // namespace
} // namespace test
