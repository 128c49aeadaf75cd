/*
 * Runs the controls that lie over the screens. Other code reaches them through GeneralEvents,
 * which listen ties to visibility and to gameIsRunning_, while attachControls ties the player's
 * clicks to the handlers. That flag decides what the home button does: ask first during a level,
 * or go straight to the main menu. The confirmation's own visibility is the record that the
 * question is open, and asksToLeaveLevel reads it.
 */
#include "game/gameshell/ui/BaseControls.h"

#include "game/board/DataManager.h"
#include "game/board/Medals.h"
#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"
#include "game/events/GeneralEvents.h"
#include "game/gameshell/Sounds.h"
#include "game/gameshell/ui/Clickable.h"
#include "game/media/soundManager.h"
#include "game/qfgameapi/QFGameAPI.h"
#include "game/utils/SharedObjectManager.h"

namespace game {

namespace {

/// A run that has already earned its medal stays.
void endRunOfLevels()
{
    // The saved value is what isEarned judges, and MedalsScreen fades its pictures by the same
    // test, so an earned value must not be overwritten with 0.
    const Medal& run = medals::LEVELS_IN_A_ROW;
    if (!run.isEarned(savedData().getData(run.key)))
        savedData().setData(run.key, 0);
}

} // namespace

BaseControls::BaseControls(const rt::Blueprint& blueprint)
    : Clip(blueprint), switches_(child<Clip>("soundMuteBtn"), child<Clip>("musicMuteBtn")),
      homeBtn_(child<Clip>("homeBtn")), backToMenuMsg_(child<Clip>("backToMenuMsg")), quitMsg_(child<Clip>("quitMsg")),
      medalsNotification_(child("medalsNotification"))
{
    listen();
    attachControls();
}

void BaseControls::listen()
{
    const auto on = [this](GeneralEvents::Type type, rt::Action action) {
        // The subscriptions belong to this object, as their actions capture it.
        subscriptions_ += Broadcaster::addEventListener(type, std::move(action));
    };
    on(GeneralEvents::EVAL_SOUND, [this] { switches_.evalSound(); });
    on(GeneralEvents::SHOW_HOME_BTN, [this] { homeBtn_.setVisible(true); });
    on(GeneralEvents::HIDE_HOME_BTN, [this] { hideHomeButton(); });
    on(GeneralEvents::SHOW_QUIT_MSG, [this] { quitMsg_.setVisible(true); });
    on(GeneralEvents::HIDE_QUIT_MSG, [this] { quitMsg_.setVisible(false); });
    on(GeneralEvents::SHOW_MEDALSNOTIFICATION, [this] { revealMedalsNotification(); });
    on(GeneralEvents::CHANGE_STATE_MENU, [this] { gameIsRunning_ = false; });
    on(GeneralEvents::CHANGE_STATE_PLAYING, [this] { gameIsRunning_ = true; });
}

void BaseControls::attachControls()
{
    // Puts the click sound before the action, so that each control attached here sounds the same
    // whatever its action does.
    const auto attach = [](Clip& control, rt::Action action) {
        onClick(control, [action = std::move(action)] {
            playClick();
            action();
        });
    };
    attach(homeBtn_, [this] { goHome(); });
    attach(backToMenuMsg_.child<Clip>("yes"), [this] { leaveLevel(); });
    attach(backToMenuMsg_.child<Clip>("no"), [this] { stayInLevel(); });
    attach(quitMsg_.child<Clip>("yesQuit"), [] { QFGameAPI::requestQuit(); });
    // Goes by way of the bus, so the button and any other sender of HIDE_QUIT_MSG close the
    // message along one path.
    attach(quitMsg_.child<Clip>("noQuit"), [] { Broadcaster::broadcast(GeneralEvents::HIDE_QUIT_MSG); });
}

/// The board runs on under the confirmation, and a last cascade may win the level. The question then goes with its
/// button: there is nothing left to give up, and "yes" would end the player's run of levels for nothing.
void BaseControls::hideHomeButton()
{
    homeBtn_.setVisible(false);
    backToMenuMsg_.setVisible(false);
}

// During a level, the timer stops while the question is up; stayInLevel starts it again on "no".
void BaseControls::goHome()
{
    if (gameIsRunning_) {
        backToMenuMsg_.setVisible(true);
        DataManager::getInstance()->timerStop();
    } else {
        Broadcaster::broadcast(GameShellEvents::GO_MAIN_MENU);
    }
}

// Giving up a level costs the player the current run of levels, unless its medal is already
// earned. The timer is not started again here, unlike in stayInLevel.
void BaseControls::leaveLevel()
{
    backToMenuMsg_.setVisible(false);
    Broadcaster::broadcast(GameShellEvents::GO_MAIN_MENU);
    endRunOfLevels();
    QFGameAPI::show3rdPartyAd("AD: BACK TO MENU");
}

void BaseControls::stayInLevel()
{
    backToMenuMsg_.setVisible(false);
    DataManager::getInstance()->timerStart();
}

// The banner takes five seconds in all: one to fade in, three of waiting and one to fade out. Each
// tween's onComplete starts the next step, and the last one hides the node.
void BaseControls::revealMedalsNotification()
{
    medalsNotification_.setVisible(true);
    // Alpha goes to 0 before the tween, or a banner that is still opaque would have nothing to
    // fade in from.
    medalsNotification_.setAlpha(0);
    medalsNotification_.tween({.seconds = 1, .alpha = 1, .onComplete = [this] { alphaMedalsNotification(); }});
    soundManager::playSound("medal.wav");
}

void BaseControls::alphaMedalsNotification()
{
    medalsNotification_.tween(
        {.seconds = 1, .delay = 3, .alpha = 0, .onComplete = [this] { hideMedalsNotification(); }});
}

} // namespace game
