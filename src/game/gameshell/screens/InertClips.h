#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// The backdrop of the menus. Its animation is the art's own.
class SceneBack : public rt::Clip
{
public:
    using Clip::Clip;
};

/// Never shown: the high-score button opens the host's leaderboard instead.
class HighscoreScreen : public rt::Clip
{
public:
    using Clip::Clip;
};

} // namespace game
