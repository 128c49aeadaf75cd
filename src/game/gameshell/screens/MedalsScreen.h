#pragma once

#include "game/gameshell/ui/Pager.h"
#include "runtime/base/Singleton.h"

namespace game {

/// The medals, a few to a page, faded until they are earned. It opens on the page of the last visit.
class MedalsScreen : public rt::Clip, public rt::Singleton<MedalsScreen>
{
public:
    explicit MedalsScreen(const rt::Blueprint& blueprint);

private:
    void restart();
    void medalCheck();

    rt::Clip& medalsList_;
    Pager pager_;
    rt::Subscription openings_;
};

} // namespace game
