#pragma once

#include "runtime/display/Node.h"

namespace host {

/// What the host's scenes are laid out for: 1024 x 600 in landscape, 600 x 1024 in portrait.
rt::Size designSize();

/// Whether setting `stg` is "noScaleForced": the stage does not scale, so each of the host's scenes scales itself.
bool scenesScaleThemselves();

/// The stage's size over the design size when scenes scale themselves; otherwise 1 on both axes.
rt::Point overlayScale();

/// Stretches a scene over the stage when scenes scale themselves; otherwise leaves it as it is.
void scaleOverlayToStage(rt::Node& overlay);

/// Whether the stage is the design screen less at most a system bar, so that a module is centred and not stretched.
bool stageFitsDesignScreen();

/// The whole stage.
rt::Rect stageRect();

/// Switches the touch input of the game's GPU layer, if it has one: off while a scene of the host is up.
void setGpuLayerTouchable(bool touchable);

} // namespace host
