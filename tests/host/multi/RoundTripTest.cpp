#include "game/support/GameHarness.h"
#include "host/app/MultiAppController.h"

#include <gmock/gmock.h>

#include <fstream>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace testing;
using namespace std::chrono_literals;

struct Holdings
{
    static Holdings ofProcess()
    {
        using Entries = std::filesystem::directory_iterator;
        Holdings now{.layers = rt::stage().children().size()};
        // Connections come and go as the server pleases.
        for (const auto& entry : Entries("/proc/self/fd"))
            now.files += entry.is_regular_file();
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);)
            now.mappedCode += line.find("/memfd:") != line.npos;
#ifdef __SANITIZE_ADDRESS__
        now.heap = __sanitizer_get_current_allocated_bytes();
#else
        now.heap = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
        return now;
    }

    std::size_t layers = 0;
    int files = 0;
    int mappedCode = 0;
    std::size_t heap = 0;
};

/// The real game, from the picker of the multi build.
struct RoundTrip : Test, test::GameHarness
{
    RoundTrip()
    {
        useBuild("multi");
        build.settings["gameDataUrl"] = server.url();
        start();
        advance(host::MultiAppController::START_DELAY);
        store().set("levelunlocked", 7);
    }

    void openMenu()
    {
        click("btn_loadgame_game");
        awaitGame();
        advance(2s);
    }

    /// Starts the game, and leaves it in one of five ways. Only the last of them never connects it.
    void visit(int way)
    {
        if (way == 4) {
            click("btn_loadgame_game");
            advance(1s);
            pressKey(rt::Key::Back);
            return;
        }
        openMenu();
        if (way == 0) {
            click("quitGameBtn");
            click("yesQuit");
            return;
        }
        if (way >= 2) {
            openLevel(7);
            EXPECT_THAT(takeHostCalls(), Contains("reportGameState(playing)")) << "the saved progress has unlocked it";
        }
        advance(300ms);
        setActive(way != 3);
        pressKey(rt::Key::Back);
        setActive(true);
    }
};

TEST_F(RoundTrip, FiftyVisitsLeaveNothingBehind)
{
    constexpr int VISITS = 50;
    constexpr int WAYS = 5;
    Holdings settled;

    for (int count = 1; count <= VISITS; ++count) {
        SCOPED_TRACE(count);
        visit(count % WAYS);
        ASSERT_TRUE(isShown("btn_loadgame_game"));
        EXPECT_THAT(take(sounds), Each(Pointee(Field(&test::PlayedSound::stopped, true))));

        // Longer than the splash, and than any delay of the game.
        commands.clear();
        directCalls.clear();
        advance(11s);
        EXPECT_TRUE(commands.empty() && directCalls.empty() && sounds.empty());
        EXPECT_EQ(rt::scheduler().frameRate(), 30);

        settle();
        take(debugLog);
        take(consoleLines);
        if (count == 2 * WAYS)
            settled = Holdings::ofProcess();
    }

    const Holdings last = Holdings::ofProcess();
    EXPECT_EQ(last.layers, settled.layers);
    EXPECT_EQ(last.files, settled.files);
    EXPECT_EQ(last.mappedCode, 0);
    // The server's record of the requests takes a little of this; one game that stayed would take many times as much.
    EXPECT_LT(last.heap, settled.heap + (1 << 20));

    constexpr int CONNECTED = VISITS - VISITS / WAYS;
    EXPECT_THAT(statistics(),
                AllOf(Contains(StartsWith("31:")).Times(CONNECTED), Contains(StartsWith("32:")).Times(CONNECTED)));
    EXPECT_EQ(store().get("levelunlocked").number(), 7);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
