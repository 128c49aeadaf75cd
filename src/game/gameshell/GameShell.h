#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/display/Clip.h"

namespace game {

/// Everything that the player sees after the preloader. Making it shows the main menu.
class GameShell : public rt::Clip, public rt::Singleton<GameShell>
{
public:
    explicit GameShell(const rt::Blueprint& blueprint);

private:
    rt::Subscriptions subscriptions_;
};

} // namespace game
