#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/display/Clip.h"

namespace game {

/// The first screen. Shown or not, it also serves the continue, more-games and link buttons of the other screens.
class MainMenu : public rt::Clip, public rt::Singleton<MainMenu>
{
public:
    explicit MainMenu(const rt::Blueprint& blueprint);

    /// Shows the buttons that the host allows at this moment.
    void restart();

private:
    rt::Subscription presses_;
};

} // namespace game
