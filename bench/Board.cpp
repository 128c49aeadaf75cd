/*
 * Measures what a frame costs on a board of the largest size, and how long a whole campaign takes
 * to play. Each frame benchmark sets up a game once, then in every iteration optionally loads the
 * board with effects, times one step with its painting, and checks that the load was complete. The
 * median is divided by the time of a plain copy of the same pixels, so a 6 ms frame against a 0.5
 * ms copy gives 12.
 */
#include "Measure.h"

#include "game/board/rules/LevelPlan.h"
#include "game/support/Campaign.h"
#include "runtime/display/Stage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace std::chrono_literals;
using namespace bench;

constexpr rt::Size DESIGN_WINDOW{1024, 600};
// The design window scaled by 1.8: 600 becomes 1080, and 1024 becomes 1843.2, cut to whole pixels.
constexpr rt::Size LARGE_WINDOW{1843, 1080};
constexpr int FRAMES = 600;

constexpr std::size_t MOST_PIECES = 42;
constexpr std::size_t MOST_PARTICLES = 20 * MOST_PIECES;

/// The unit of the frame figures, which makes them much the same on any machine.
double secondsPerCopy(std::span<const std::uint32_t> window)
{
    std::vector<std::uint32_t> copy(window.size());
    std::vector<double> times(200);
    for (double& time : times)
        time = processorSecondsFor([&] {
            std::memcpy(copy.data(), window.data(), window.size_bytes());
            // Without these two barriers the compiler could drop the copy, as nothing reads its
            // result.
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        });
    return median(times);
}

int levelWithMostPieces()
{
    int level = 1;
    // Stops at the first level with at least 42 cells, so some level must have that many for the
    // loop to end.
    while (game::LevelPlan::of(level).grid.cells().size() < MOST_PIECES)
        ++level;
    return level;
}

/// Keeps every piece animating under a label, in the particles of a whole board's explosion.
void stir(game::DataManager& controller)
{
    game::RenderManager& renderer = controller.renderer();
    const auto& pieces = controller.board.objectArray;
    const game::BoardFrame& last = renderer.frame();

    // Fainter particles are not counted on to outlast the coming step. With 800 lasting, 20
    // effects are started, counted as two particles each, to reach 840.
    const auto lasting = static_cast<std::size_t>(
        std::ranges::count_if(last.particles, [](const auto& particle) { return particle.alpha >= 0.05; }));
    for (std::size_t made = lasting; made < MOST_PARTICLES; made += 2)
        renderer.particleEffect(game::ParticleSettings::PARTICLE_GEM_EXPLODE, *pieces[made / 2 % pieces.size()]);

    // All labels are renewed together, just as the last ones run out, so that one per piece is
    // shown and they do not pile up.
    const bool labelsEnd = last.labels.empty() || last.labels.front().life == 1;
    for (const auto& piece : pieces) {
        piece->animating = true;
        if (labelsEnd)
            renderer.displayPoints(piece->_ix, piece->_iy, "350");
    }
}

/// One frame is the game's step, and the painting of what it changed into a window's pixels.
void frame(benchmark::State& state, const char* figure, rt::Size windowSize, bool busy)
{
    test::GameHarness game;
    game.startAtLevel(levelWithMostPieces());
    game.resizeWindow(windowSize);
    game.advance(1s);
    game::DataManager& controller = test::BoardPlayer(game).controller();
    controller.timerStop();
    const rt::Bitmap window = rt::stage().snapshot();

    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        // Outside the timed work, so the cost of starting the effects is not part of the figure.
        if (busy)
            stir(controller);
        times.push_back(processorSecondsFor([&] {
            game.advanceFrames(1);
            paintChanges(window);
        }));
        const game::BoardFrame& shown = controller.renderer().frame();
        // Checked after the step, since a frame with fewer or more effects would give a figure
        // that cannot be compared.
        if (busy && (shown.particles.size() != MOST_PARTICLES || shown.labels.size() != MOST_PIECES))
            state.SkipWithError("the frame is not the busiest");
    }
    state.counters[figure] = median(times) / secondsPerCopy(window.surface().pixels());
}

void campaign(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        test::GameHarness game;
        game.startAtLevel(1);
        test::BoardPlayer player(game);
        // Elapsed time, not processor time as for the frames, and not divided by a copy.
        state.counters["campaign-seconds"] = secondsFor([&] { test::playCampaign(game, player); });
        state.counters["campaign-turns"] = player.turns;
        state.counters["campaign-no-move-refills"] = player.noMoveRefills;
    }
}

BENCHMARK_CAPTURE(frame, busiest, "busiest-frame", DESIGN_WINDOW, true)->Iterations(FRAMES);
BENCHMARK_CAPTURE(frame, busiestLarge, "busiest-frame-1843x1080", LARGE_WINDOW, true)->Iterations(FRAMES);
BENCHMARK_CAPTURE(frame, still, "still-frame", DESIGN_WINDOW, false)->Iterations(FRAMES);
BENCHMARK(campaign)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
