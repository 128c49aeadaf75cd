#pragma once

#include "host/app/AppController.h"
#include "host/app/DebugPanel.h"
#include "host/app/DeviceStoreStartup.h"
#include "host/core/WrapperSlots.h"
#include "runtime/display/Container.h"
#include "runtime/time/Timer.h"

namespace host {

/// The application object. Put on the stage, it runs the host's start-up in three stages: two at once, and the third,
/// which ends with the controller's start, a second later. It owns every service, so destroying it leaves nothing.
class QFGameWrapper : public rt::Container, public WrapperSlots
{
public:
    static constexpr rt::Milliseconds STARTUP_DELAY{1000};

    QFGameWrapper();
    ~QFGameWrapper() override;

    void textDebug(const std::string& text) override;

    /// Null until the delayed start-up has run.
    AppController* controller() const { return static_cast<AppController*>(appController); }

private:
    void setupTextDebug();
    void init();
    void showLoadingText();
    void immediateStartup();
    void setContext();
    void delayedStartup();
    void startStatistics();
    void createController();

    bool showDebug_ = false;
    bool showDebugLogcat_ = false;
    std::shared_ptr<DebugPanel> debugPanel_;
    OwnedNode<rt::TextField> loadingText_;
    rt::Subscription arrival_;
    DeviceStoreStartup deviceStore_;
    rt::Timer startupDelay_;
    rt::Subscription stageResizes_;
    rt::Subscriptions localNotifications_;
};

} // namespace host
