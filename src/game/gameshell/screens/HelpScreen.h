#pragma once

#include "game/gameshell/ui/Pager.h"
#include "runtime/base/Singleton.h"

namespace game {

/// The pages that explain the game. It opens on the page of the last visit.
class HelpScreen : public rt::Clip, public rt::Singleton<HelpScreen>
{
public:
    explicit HelpScreen(const rt::Blueprint& blueprint);

private:
    void restart() { pager_.popArrowsIn(); }

    rt::Clip& helpPage_;
    Pager pager_;
    rt::Subscription openings_;
};

} // namespace game
