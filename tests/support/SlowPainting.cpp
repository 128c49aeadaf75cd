#include "support/SlowPainting.h"

#include "runtime/display/Stage.h"
#include "runtime/time/Scheduler.h"

namespace test {

SlowPainting::SlowPainting(RuntimeHarness& harness, rt::Milliseconds perMillionPixels)
    : harness_(harness), perMillionPixels_(perMillionPixels), window_(rt::stage().snapshot()),
      frames_(rt::scheduler().onFrame([this] { repaint(); }))
{
}

void SlowPainting::repaint()
{
    rt::Stage& stage = rt::stage();
    const std::vector<rt::Rect> damage = stage.takeDamage();
    if (damage.empty())
        return;
    const auto canvas = window_.surface().paint();
    for (const rt::Rect& area : damage)
        stage.render(*canvas, area);
    // Taking the damage again ends the repaint's count.
    stage.takeDamage();
    owed_ += static_cast<double>(perMillionPixels_.count()) * static_cast<double>(stage.lastRepaintPixels()) / 1e6;
    const rt::Milliseconds spent(static_cast<std::int64_t>(owed_));
    owed_ -= static_cast<double>(spent.count());
    harness_.spendProcessor(spent);
}

} // namespace test
