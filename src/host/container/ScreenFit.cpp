/*
 * Places a loaded module on the stage, either by moving it to the middle or by letting the stage
 * stretch everything, unless the scenes or a build setting rule both out.
 */
#include "host/container/ScreenFit.h"

#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/ui/Screen.h"
#include "runtime/base/Text.h"
#include "runtime/display/Stage.h"

namespace host {

void fitToScreen(rt::Node& module)
{
    if (scenesScaleThemselves() || ALSettings::is("stg", "noScaleBottomAlign"))
        return;
    if (!stageFitsDesignScreen()) {
        wrapper().useExactScale = true;
        rt::stage().setScaleMode(rt::ScaleMode::ExactFit);
        return;
    }
    centreOnScreen(module, ALSettings::is("aln", "top"));
}

void centreOnScreen(rt::Node& module, bool onBottomEdge)
{
    const rt::Rect& start = wrapper().originalScreenRect;
    const double spareHeight = rt::stage().stageHeight() - start.height;
    // On a stage of 800 by 1280 with a starting size of 768 by 1024, x is 16 and y is 128, or 256
    // on the bottom edge.
    module.setPosition((rt::stage().stageWidth() - start.width) / 2, onBottomEdge ? spareHeight : spareHeight / 2);
    wrapper().ctx->yOffset = rt::toInt(module.y());
    textDebug("Y offset to center content:" + rt::formatNumber(module.y()));
}

} // namespace host
