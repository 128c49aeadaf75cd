/*
 * Answers how large the stage is against the design screen and scales scenes to match. The sizes
 * are read anew on each call, so a result holds only until the stage or the orientation changes.
 */
#include "host/ui/Screen.h"

#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "runtime/display/Stage.h"

namespace host {

namespace {

constexpr rt::Size LANDSCAPE{1024, 600};
constexpr rt::Size PORTRAIT{600, 1024};
constexpr double SYSTEM_BAR_HEIGHT = 20;

} // namespace

rt::Size designSize()
{
    return wrapper().isLandscape() ? LANDSCAPE : PORTRAIT;
}

bool scenesScaleThemselves()
{
    return ALSettings::is("stg", "noScaleForced");
}

rt::Point overlayScale()
{
    if (!scenesScaleThemselves())
        return {1, 1};
    // The axes are independent: a 2048 x 900 stage in landscape gives 2 and 1.5.
    return {rt::stage().stageWidth() / designSize().width, rt::stage().stageHeight() / designSize().height};
}

void scaleOverlayToStage(rt::Node& overlay)
{
    if (scenesScaleThemselves())
        overlay.setScale(overlayScale().x, overlayScale().y);
}

bool stageFitsDesignScreen()
{
    // The width must match exactly; in landscape, heights from 580 to 600 pass.
    const auto fits = [stage = rt::stage().size()](rt::Size design) {
        return stage.width == design.width && stage.height <= design.height &&
               stage.height >= design.height - SYSTEM_BAR_HEIGHT;
    };
    return fits(LANDSCAPE) || fits(PORTRAIT);
}

rt::Rect stageRect()
{
    return {0, 0, rt::stage().stageWidth(), rt::stage().stageHeight()};
}

void setGpuLayerTouchable(bool touchable)
{
    // The flag guards the pointer, which is used only when there is a layer.
    if (wrapper().usesGpuLayer)
        wrapper().gpuLayerClass->setTouchable(touchable);
}

} // namespace host
