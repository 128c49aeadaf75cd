/*
 * Shows the updater's screen from a module, and does without it when the module fails. Until the
 * art is there, progress is only remembered. Without art there is neither bar nor skip button, but
 * the update itself goes on.
 */
#include "host/promotion/DailyLevelUpdaterUI.h"

#include "host/core/FailureGuard.h"
#include "runtime/base/Console.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace host {

DailyLevelUpdaterUI::DailyLevelUpdaterUI() : art_(add<rt::Loader>())
{
    setName("updater");
    listeners_ += art_->addEventListener(rt::LoaderEvent::COMPLETE, [this] {
        // Art that lacks a part is treated like art that did not load.
        if (const auto failure = failureOf([this] { onLoaded(); }))
            goWithoutArt(*failure);
    });
    listeners_ += art_->addEventListener(rt::LoaderEvent::FAILED,
                                         [this](const rt::LoaderEvent& event) { goWithoutArt(event.text); });
    // Loading starts once both listeners are in place, so neither outcome is missed.
    art_->load(std::string("updater") + rt::MODULE_EXTENSION);
}

void DailyLevelUpdaterUI::onLoaded()
{
    listeners_ += art_->content()->child("skipBtn").addEventListener(rt::PointerEvent::CLICK,
                                                                     [this] { dispatchEvent(rt::Event(EVENT_SKIP)); });
    setProgress(progress_);
    listeners_ += rt::stage().addEventListener(rt::Stage::RESIZE, [this] { fitToStage(); });
    fitToStage();
}

void DailyLevelUpdaterUI::goWithoutArt(const std::string& reason)
{
    rt::reportError("[DailyUpdater] could not load its screen:" + reason);
    art_->unload();
}

void DailyLevelUpdaterUI::fitToStage()
{
    const rt::Size view = art_->domain()->manifest().size;
    const rt::Size room = rt::stage().size();
    // The limit of 1 keeps the screen from growing. A 400 by 800 layout on a 300 by 800 stage gets
    // 0.75, is 600 high and sits 100 down.
    const double scale = std::min({room.width / view.width, room.height / view.height, 1.0});
    setScale(scale);
    if (scale < 1)
        setPosition((room.width - view.width * scale) / 2, (room.height - view.height * scale) / 2);
    else
        setPosition(0, 0);
}

void DailyLevelUpdaterUI::setProgress(double progress)
{
    progress_ = progress;
    if (!art_->content())
        return;
    const auto& bar = art_->content()->child<rt::Container>("progressBar");
    // At 0.25, a track 200 wide gives a bar 50 wide.
    rt::Rect done = bar.child("track").localBounds();
    done.width *= progress;
    bar.child<rt::Shape>("done").setBox(done);
}

void DailyLevelUpdaterUI::destroy()
{
    // The resize listener sits on the stage, which would otherwise go on calling this object.
    listeners_.clear();
    art_->unload();
    removeFromParent();
}

} // namespace host
