/*
 * With a count of 2, star1 and star2 show and star3 is hidden; 0 or a count above MOST_STARS hides
 * all.
 */
#include "game/gameshell/ui/Stars.h"

#include "game/utils/Levels.h"

namespace game {

void showStars(rt::Container& holder, int count)
{
    for (int star = 1; star <= MOST_STARS; ++star)
        holder.child("star" + std::to_string(star)).setVisible(star <= count && count <= MOST_STARS);
}

} // namespace game
