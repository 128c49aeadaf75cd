#include "Measure.h"

#include "game/support/BoardPlayer.h"
#include "game/support/GameHarness.h"
#include "game/utils/Levels.h"
#include "runtime/media/PixelBudget.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>

namespace {

using namespace std::chrono_literals;

/// The times of each step of a tour, one for each run.
using Times = std::map<std::string, std::vector<double>>;

/// Visits every screen and page of a newly started game, so that each is drawn for the first time, in a window of this
/// size. A step is timed from the click until the window is painted; `painted` runs after it.
void tour(
    Times& times, rt::Size windowSize = {1024, 600}, const std::function<void()>& painted = [] {})
{
    test::GameHarness game;
    game.startGame({{"levelunlocked", game::LEVEL_COUNT}});
    game.resizeWindow(windowSize);
    const rt::Bitmap window = rt::stage().snapshot();

    const auto step = [&](const std::string& name, const auto& change) {
        game.advance(2s);
        bench::paintChanges(window);
        times[name].push_back(bench::secondsFor([&] {
            change();
            game.advanceFrames(1);
            bench::paintChanges(window);
        }));
        painted();
    };
    const auto click = [&](const std::string& name, const char* button) { step(name, [&] { game.click(button); }); };
    const auto browse = [&](const std::string& screen, const char* button, const char* arrow, int pages) {
        click(screen, button);
        for (int page = 2; page <= pages; ++page)
            click(screen + " page " + std::to_string(page), arrow);
        click("menu after " + screen, "homeBtn");
    };

    browse("help", "helpBtn", "nextHelp", 6);
    browse("medals", "medalsBtn", "nextMedals", 4);
    browse("credits", "creditsBtn", nullptr, 1);
    browse("chooser", "playGameBtn", "nextLoc", game::LOCATION_COUNT);

    game.click("playGameBtn");
    click("first level", "levelButton1");
    test::BoardPlayer player(game);
    player.winLevel();
    times["level complete"].push_back(bench::secondsFor([&] { bench::paintChanges(window); }));
    click("next level", "continueBtn");
    click("leave question", "homeBtn");
    click("menu after a level", "yes");
}

void screenChange(benchmark::State& state)
{
    Times times;
    for ([[maybe_unused]] auto iteration : state)
        tour(times);

    // The first level draws the board's pictures for the first time, and builds the board if the chooser was left too
    // soon: it has a figure of its own.
    state.counters["first-level-ms"] = 1000 * bench::median(times.extract("first level").mapped());
    state.counters["next-level-ms"] = 1000 * bench::median(times["next level"]);
    const auto slowest = std::ranges::max_element(times, {}, [](auto& step) { return bench::median(step.second); });
    state.SetLabel("slowest: " + slowest->first);
    state.counters["screen-change-ms"] = 1000 * bench::median(slowest->second);
}

BENCHMARK(screenChange)->Iterations(5)->Unit(benchmark::kSecond);

/// The most that the cached pixels of all kinds take at any moment of the tour, in MiB: the game must keep well within
/// the budget of all pixels in every window that the budget claims.
void pixelsHeld(benchmark::State& state, rt::Size windowSize)
{
    std::uint64_t most = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Times times;
        rt::pixels::takeMostHeld();
        tour(times, windowSize, [&] { most = std::max(most, rt::pixels::takeMostHeld()); });
    }
    const std::string size =
        std::to_string(static_cast<int>(windowSize.width)) + "x" + std::to_string(static_cast<int>(windowSize.height));
    state.counters["pixels-mib-" + size] = static_cast<double>(most) / (1 << 20);
}

BENCHMARK_CAPTURE(pixelsHeld, design, rt::Size{1024, 600})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pixelsHeld, double, rt::Size{2048, 1200})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pixelsHeld, claimed, rt::Size{2304, 1296})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pixelsHeld, past, rt::Size{2560, 1440})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pixelsHeld, ultra, rt::Size{3840, 2160})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pixelsHeld, largest, rt::Size{5120, 2880})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
