#pragma once

#include "game/events/GameShellEvents.h"
#include "runtime/display/Clip.h"

namespace game {

/// The level's number and stars, over the board from the moment that the level is won until the board is cleared.
class LevelCompleteMessage : public rt::Clip
{
public:
    using Clip::Clip;

    /// Fills it in and lets it spring up around `center`.
    void popUp(const LevelData& result, rt::Point center);
};

} // namespace game
