#include "Measure.h"

#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "support/RuntimeHarness.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>

namespace {

/// As many display objects as a module may unfold into, all covering the window, as a hostile one may show them.
constexpr int OBJECTS = 11'000;

using Scene = std::function<void()>;

/// One picture of noise, 1024 x 600, shown at so many widths at once.
Scene pictureAtManySizes(int count)
{
    rt::Bitmap noise({1024, 600});
    std::minstd_rand random;
    std::ranges::generate(noise.surface().pixels(), [&] { return random() | 0xff000000; });
    return [jpeg = noise.encodeJpeg(90), count] {
        // A picture of its own each time, so that nothing of the last one's sizes is held.
        const auto image = rt::Image::fromBytes(jpeg);
        for (int width = 100; width < 100 + count; ++width)
            rt::stage().add<rt::Picture>(image, rt::Rect{0, 0, static_cast<double>(width), 600},
                                         rt::Rect{0, 0, 1024, 600}, 0);
    };
}

/// Window-sized shapes that all show through one another.
void windowSizedLayers()
{
    for (int layer = 0; layer < OBJECTS; ++layer)
        rt::stage().add<rt::Shape>(rt::Rect{0, 0, 1024, 600}, rt::Color{0xFF8000, 0.02});
}

/// Window-sized shapes, each casting a blurred shadow.
void shadowedShapes()
{
    for (int layer = 0; layer < OBJECTS; ++layer)
        rt::stage()
            .add<rt::Shape>(rt::Rect{0, 0, 1000, 600}, rt::Color{0x336699})
            ->setShadows({{.distance = 8, .blurX = 40, .blurY = 40}});
}

/// The first paint of a scene: however much it holds within the budgets, it must take the main thread well under a
/// second.
void firstPaint(benchmark::State& state, const std::string& name, const std::function<Scene()>& make)
{
    test::RuntimeHarness runtime;
    runtime.startRuntime();
    const Scene scene = make();
    const rt::Bitmap window = rt::stage().snapshot();
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        rt::stage().removeChildren();
        bench::paintChanges(window);
        scene();
        times.push_back(bench::secondsFor([&] { bench::paintChanges(window); }));
    }
    state.counters["first-paint-ms-" + name] = 1000 * bench::median(times);
}

BENCHMARK_CAPTURE(firstPaint, sizes, "one-picture-at-11000-sizes", [] { return pictureAtManySizes(OBJECTS); })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPaint, shadows, "shadowed-shapes", [] { return Scene(shadowedShapes); })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPaint, layers, "window-sized-layers", [] { return Scene(windowSizedLayers); })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
