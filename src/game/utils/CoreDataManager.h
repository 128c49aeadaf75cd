#pragma once

#include "runtime/base/Singleton.h"

namespace game {

/// The values that the screens and the board share for one run of the game. None of them is saved.
class CoreDataManager : public rt::Singleton<CoreDataManager>
{
public:
    int startOnLevel = 1;
    /// The sum over all levels completed in this run.
    int score = 0;
    /// Effects play only while this is true.
    bool soundEffects = true;
};

} // namespace game
