#pragma once

#include "runtime/display/Clip.h"

#include <memory>

namespace game {

class DataManager;

/// The board's holder: it carries the renderer, and its pointer events are the board's.
class GameClip final : public rt::Clip
{
public:
    explicit GameClip(const rt::Blueprint& blueprint);
    ~GameClip() override;

    /// Builds the board and its renderer, if they are not built yet, so that this cost can be paid before a level
    /// is asked for.
    void prepare();
    /// Starts a level: always `startOnLevel` of `CoreDataManager`, which the shell passes here as well.
    void initGameplay(int level = 1);

    /// Null before the board is built.
    DataManager* controller() const { return controller_.get(); }

private:
    std::unique_ptr<DataManager> controller_;
};

} // namespace game
