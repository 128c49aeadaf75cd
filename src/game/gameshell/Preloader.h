#pragma once

#include "runtime/display/Clip.h"
#include "runtime/time/Timer.h"

namespace game {

/// Once on the stage it opens the saved data, shows its waiting picture for two seconds and brings up the shell.
class Preloader : public rt::Clip
{
public:
    explicit Preloader(const rt::Blueprint& blueprint);

private:
    void start();
    void showShell();

    rt::Subscription addedToStage_;
    rt::Timer pictureTimer_;
    rt::Timer shellTimer_;
};

} // namespace game
