#pragma once

#include "game/gameshell/ui/Pager.h"
#include "runtime/base/Singleton.h"

namespace game {

/// The levels, ten to a page: each frame is the page of one location, and a last frame holds no page.
class LevelChooserScreen : public rt::Clip, public rt::Singleton<LevelChooserScreen>
{
public:
    explicit LevelChooserScreen(const rt::Blueprint& blueprint);

private:
    void setup();
    void checkForLevelsHandler();
    void showLevel(rt::Clip& button, int level) const;
    void cleanup();

    Pager pager_;
    /// The highest level that is open, as of the last opening.
    int levelsUnlocked_ = 0;
    rt::Subscription openings_;
};

} // namespace game
