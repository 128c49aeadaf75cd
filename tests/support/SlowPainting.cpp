/*
 * Repaints the changed areas of the stage after each frame and charges the main thread virtual
 * processor time for the pixels filled. The frame subscription calls `repaint`, which renders
 * through a canvas that forwards each draw to the real one and first reports its visible area to
 * `fill`.
 */
#include "support/SlowPainting.h"

#include "runtime/display/Stage.h"
#include "runtime/time/Scheduler.h"

namespace test {
namespace {

/// Draws on the window, and charges what each draw fills.
class SlowCanvas final : public rt::Canvas
{
public:
    SlowCanvas(rt::Canvas& canvas, SlowPainting& painting) : canvas_(canvas), painting_(painting) {}

    void setState(const State& state) override
    {
        // Kept as well as forwarded, because `charge` needs the transform and clip that hold at
        // the time of each draw.
        state_ = state;
        canvas_.setState(state);
    }
    void drawBox(const rt::Rect& box, const rt::BoxStyle& style) override
    {
        charge(box);
        canvas_.drawBox(box, style);
    }
    void drawSurface(const rt::Surface& surface, const rt::Rect& from, const rt::Rect& to) override
    {
        charge(to);
        canvas_.drawSurface(surface, from, to);
    }
    void drawText(const rt::TextLayout& layout, rt::Point origin) override
    {
        charge({origin.x, origin.y, layout.size().width, layout.size().height});
        canvas_.drawText(layout, origin);
    }

private:
    void charge(const rt::Rect& area)
    {
        // Only what is left inside the clip costs anything: a box of 100 by 100 of which half is
        // clipped away counts 5,000 pixels.
        const rt::Rect filled = state_.transform.map(area).intersected(state_.clip);
        painting_.fill(filled.empty() ? 0 : filled.width * filled.height);
    }

    rt::Canvas& canvas_;
    SlowPainting& painting_;
    State state_;
};

} // namespace

SlowPainting::SlowPainting(RuntimeHarness& harness, rt::Milliseconds perMillionPixels)
    : harness_(harness), perMillionPixels_(perMillionPixels), window_(rt::stage().snapshot()),
      frames_(rt::scheduler().onFrame([this] { repaint(); }))
{
}

void SlowPainting::fill(double pixels)
{
    // The fraction carries over, so many small draws still add up. At 3 ms per million, 500,000
    // pixels owe 1.5: 1 ms is spent and 0.5 stays. The same again makes 2.0, and 2 ms are spent.
    owed_ += static_cast<double>(perMillionPixels_.count()) * pixels / 1e6;
    const rt::Milliseconds spent(static_cast<std::int64_t>(owed_));
    owed_ -= static_cast<double>(spent.count());
    harness_.spendProcessor(spent);
}

void SlowPainting::repaint()
{
    rt::Stage& stage = rt::stage();
    const std::vector<rt::Rect> damage = stage.takeDamage();
    if (damage.empty())
        return;
    const auto canvas = window_.surface().paint();
    SlowCanvas slow(*canvas, *this);
    for (const rt::Rect& area : damage)
        stage.render(slow, area);
    // Taking the damage again ends the repaint's count.
    stage.takeDamage();
}

} // namespace test
