#pragma once

#include "game/events/Broadcaster.h"
#include "game/events/HighscoreEvent.h"
#include "runtime/display/Clip.h"

namespace game {

/// The backdrop of the menus. Its animation is the art's own, which leaves the hooks for a coded effect empty.
class SceneBack : public rt::Clip
{
public:
    using Clip::Clip;

    void loop() {}
    void startEffect() {}
    void stopEffect() {}
};

/// Never shown: the high-score button opens the host's leaderboard instead.
class HighscoreScreen : public rt::Clip
{
public:
    using Clip::Clip;

private:
    rt::Subscription openings_ = Broadcaster::addEventListener(HighscoreEvent::SHOW_HIGH_SCORES, [] {});
};

/// The HUD's gauge. The renderer moves its fill.
class FuelClipAnimation : public rt::Clip
{
public:
    using Clip::Clip;

    void loop() {}
};

} // namespace game
