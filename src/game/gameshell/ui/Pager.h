#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// Turns the pages of a clip, one a frame, with two arrows. It wraps at both ends.
class Pager
{
public:
    /// `onTurn` runs once the new page's children are there.
    Pager(rt::Clip& pages, int pageCount, rt::Clip& previous, rt::Clip& next, rt::Action onTurn = {});
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    void clickNextHandler() { turn(1); }
    void clickPrevHandler() { turn(-1); }
    /// Both arrows vanish and spring back, as they do at every turn.
    void popArrowsIn();

private:
    void turn(int step);

    rt::Clip& pages_;
    int pageCount_;
    rt::Clip& previous_;
    rt::Clip& next_;
    rt::Action onTurn_;
};

} // namespace game
