#pragma once

#include "game/events/Broadcaster.h"
#include "game/media/soundManager.h"
#include "game/utils/CoreDataManager.h"
#include "game/utils/SharedObjectManager.h"
#include "runtime/display/Clip.h"

namespace game {

/// What the whole game reaches through static facades.
struct GameServices
{
    Broadcaster bus;
    SharedObjectManager savedData;
    CoreDataManager values;
    soundManager sounds;
};

/// The module's root. It waits for the host on frame 1, however long that takes, and carries the preloader on frame 2.
///
/// The services are its first base and not a member, so that they outlive the clip's children.
class GameRoot : private GameServices, public rt::Clip
{
public:
    explicit GameRoot(const rt::Blueprint& blueprint);

private:
    void greetHost();
    void onApiReady();

    rt::Subscription apiReady_;
};

} // namespace game
