#include "Measure.h"

#include "game/support/BoardPlayer.h"
#include "game/support/GameHarness.h"
#include "game/utils/Levels.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace std::chrono_literals;

/// The times of each step of a tour, one for each run.
using Times = std::map<std::string, std::vector<double>>;

/// Visits every screen and page of a newly started game, so that each is drawn for the first time. A step is timed
/// from the click until the window is painted.
void tour(Times& times)
{
    test::GameHarness game;
    game.startGame({{"levelunlocked", game::LEVEL_COUNT}});
    const rt::Bitmap window = rt::stage().snapshot();

    const auto step = [&](const std::string& name, const auto& change) {
        game.advance(2s);
        bench::paintChanges(window);
        times[name].push_back(bench::secondsFor([&] {
            change();
            game.advanceFrames(1);
            bench::paintChanges(window);
        }));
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

    // The first level builds the board too, and renders every frame of the pieces: it has a figure of its own.
    state.counters["first-level-ms"] = 1000 * bench::median(times.extract("first level").mapped());
    state.counters["next-level-ms"] = 1000 * bench::median(times["next level"]);
    const auto slowest = std::ranges::max_element(times, {}, [](auto& step) { return bench::median(step.second); });
    state.SetLabel("slowest: " + slowest->first);
    state.counters["screen-change-ms"] = 1000 * bench::median(slowest->second);
}

BENCHMARK(screenChange)->Iterations(5)->Unit(benchmark::kSecond);

} // namespace
