#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/display/Clip.h"

namespace game {

/// Who made the game. The main menu serves its buttons.
class CreditsScreen : public rt::Clip, public rt::Singleton<CreditsScreen>
{
public:
    explicit CreditsScreen(const rt::Blueprint& blueprint);
};

} // namespace game
