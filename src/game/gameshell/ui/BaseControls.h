#pragma once

#include "game/gameshell/ui/SoundSwitches.h"
#include "runtime/base/Singleton.h"

namespace game {

/// What stays above every screen: the sound switches, the home button, the two confirmations and the medal banner.
class BaseControls : public rt::Clip, public rt::Singleton<BaseControls>
{
public:
    explicit BaseControls(const rt::Blueprint& blueprint);

    /// The back-to-menu confirmation is up.
    bool asksToLeaveLevel() const { return backToMenuMsg_.visible(); }

private:
    void listen();
    void attachControls();

    void hideHomeButton();
    void goHome();
    void leaveLevel();
    void stayInLevel();
    void revealMedalsNotification();
    void alphaMedalsNotification();
    void hideMedalsNotification() { medalsNotification_.setVisible(false); }

    SoundSwitches switches_;
    rt::Clip& homeBtn_;
    rt::Clip& backToMenuMsg_;
    rt::Clip& quitMsg_;
    rt::Node& medalsNotification_;
    bool gameIsRunning_ = true;
    rt::Subscriptions subscriptions_;
};

} // namespace game
