/*
 * Steps a clip through its first pageCount frames, so a clip may keep further frames that the
 * arrows do not reach.
 */
#include "game/gameshell/ui/Pager.h"

#include "game/gameshell/Sounds.h"
#include "game/gameshell/ui/Clickable.h"

namespace game {

Pager::Pager(rt::Clip& pages, int pageCount, rt::Clip& previous, rt::Clip& next, rt::Action onTurn)
    : pages_(pages), pageCount_(pageCount), previous_(previous), next_(next), onTurn_(std::move(onTurn))
{
    // The handlers hold this pager's address, so it must not be copied or moved away while the
    // arrows can be clicked.
    onClick(previous_, [this] { clickPrevHandler(); });
    onClick(next_, [this] { clickNextHandler(); });
}

void Pager::turn(int step)
{
    popArrowsIn();
    playClick();
    // Frames count from 1. With 5 pages, going back from 1 gives (1 - 1 - 1 + 5) % 5 + 1 = 5;
    // adding pageCount_ keeps the left side of % from going negative.
    pages_.showFrame((pages_.currentFrame() - 1 + step + pageCount_) % pageCount_ + 1);
    onTurn_();
}

void Pager::popArrowsIn()
{
    for (const rt::Clip* arrow : {&previous_, &next_}) {
        rt::Node& picture = arrow->child("picture");
        picture.setScale(0);
        picture.tween({.seconds = 1, .delay = 0.2, .ease = rt::Ease::ElasticOut, .scaleX = 1, .scaleY = 1});
    }
}

} // namespace game
