/*
 * Translates text settings into the window size, scale mode and quality of the stage. A missing or
 * unknown value leaves the size and the scale mode as they are, but sets the quality to low.
 */
#include "host/app/StageSetup.h"

#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Text.h"
#include "runtime/display/Stage.h"

#include <map>

namespace host {

namespace {

constexpr double LONGEST_WINDOW_SIDE = 16384;

double windowSide(std::string_view key, double present)
{
    // A missing number becomes 0, which is out of range and so keeps the present side. With `wid`
    // 800 and no `hei`, a window of 1024 x 768 becomes 800 x 768.
    const double side = ALSettings::getNumber(key).value_or(0);
    return side >= 1 && side <= LONGEST_WINDOW_SIDE ? side : present;
}

void stageResize()
{
    textDebug(rt::formatNumber(rt::stage().stageWidth()) + " x " + rt::formatNumber(rt::stage().stageHeight()));
}

} // namespace

void applyWindowSize()
{
    const rt::Size present = rt::stage().windowSize();
    const rt::Size wanted{windowSide("wid", present.width), windowSide("hei", present.height)};
    if (wanted != present)
        rt::stage().window().resize(wanted);
}

rt::Subscription applyStageMode()
{
    const std::map<std::string, rt::ScaleMode> modes{{"noScale", rt::ScaleMode::NoScale},
                                                     {"noScaleForced", rt::ScaleMode::NoScale},
                                                     {"noScaleBottomAlign", rt::ScaleMode::NoBorder},
                                                     {"exact", rt::ScaleMode::ExactFit},
                                                     {"exactFit", rt::ScaleMode::ExactFit}};
    // An unset `stg` is looked up as "", which is not in the map, and the caller gets an empty
    // subscription.
    const auto found = modes.find(ALSettings::getSetting("stg").value_or(""));
    if (found == modes.end())
        return {};

    rt::Subscription resizes;
    // Exact fit sets a flag for the rest of the host in place of logging sizes.
    if (found->second == rt::ScaleMode::ExactFit)
        wrapper().useExactScale = true;
    else
        resizes = rt::stage().addEventListener(rt::Stage::RESIZE, stageResize);
    // Comes after the listener is added, so a resize that this brings about is logged too.
    rt::stage().setScaleMode(found->second);
    return resizes;
}

void applyQuality()
{
    const std::map<std::string, rt::Quality> qualities{
        {"best", rt::Quality::Best}, {"high", rt::Quality::High}, {"medium", rt::Quality::Medium}};
    const auto found = qualities.find(ALSettings::getSetting("qua").value_or(""));
    rt::stage().setQuality(found == qualities.end() ? rt::Quality::Low : found->second);
}

} // namespace host
