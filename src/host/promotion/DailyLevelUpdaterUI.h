#pragma once

#include "runtime/modules/Loader.h"

namespace host {

/// The updater's screen, with a progress bar and a skip button: the packaged module "updater". It is laid out for the
/// portrait design screen, and shrinks to fit a stage that is too small for that.
class DailyLevelUpdaterUI : public rt::Container
{
public:
    static constexpr rt::EventType<rt::Event> EVENT_SKIP{"skip"};

    DailyLevelUpdaterUI();

    /// From 0 to 1.
    void setProgress(double progress);
    /// Drops its art and leaves its parent.
    void destroy();

private:
    /// Throws when the art lacks a part.
    void onLoaded();
    void goWithoutArt(const std::string& reason);
    void fitToStage();

    std::shared_ptr<rt::Loader> art_;
    double progress_ = 0;
    rt::Subscriptions listeners_;
};

} // namespace host
