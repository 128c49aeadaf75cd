/*
 * Turns the application's activation, deactivation and key events, and the game's own commands,
 * into notices for the game container. Leaving pauses the game at once; returning resumes it
 * either after a short delay or after a tap on an overlay. isStageActive_ keeps the two in pairs,
 * and moreGamesShim_ tells whether the more-games page is open, which decides who gets the back
 * key.
 */
#include "host/app/AppController.h"

#include "host/bridges/DeviceOrientation.h"
#include "host/bridges/HualeChannel.h"
#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/WrapperSlots.h"
#include "host/promotion/overlays/OverlayManager.h"
#include "host/services/TrackingManager.h"
#include "host/ui/Screen.h"
#include "protocol/Messages.h"
#include "runtime/device/Application.h"

namespace host {

namespace {

constexpr rt::Milliseconds RESUME_DELAY{250};

// Does nothing where the device gives no current orientation. Otherwise it sets the initial one
// again, but only if that is known and differs from the current one.
void restoreOrientation()
{
    const std::optional<std::string> current = DeviceOrientation::current();
    if (!current)
        return;
    textDebug("On resume.  Stage Orientation:" + *current);
    const std::optional<std::string>& initial = wrapper().initialOrientation;
    if (initial && initial != current) {
        textDebug("Setting Orientation to Deafult:" + *initial);
        DeviceOrientation::set(*initial);
    }
}

/// A service's failure goes back to whoever reported the state. When that is no game, it ends here.
void reportOwnState(GameWrapper& container, const std::string& state)
{
    guarded("A service has failed at the state " + state, [&] { container.reportGameState(state); });
}

} // namespace

AppController::AppController(AppContext& context) : context_(context), gameWrapper_(context, *this)
{
    gameWrapper_.signaller.bind([this](const std::string& command) { onGameEvent(command); });
    if (context.testing)
        openTestConsole();

    rt::Application& application = rt::application();
    // The callbacks hold `this`. listeners_ is the last member declared, so it is destroyed first,
    // before the members that the callbacks use.
    listeners_ += application.addEventListener(rt::Application::ACTIVATE, [this] { onActivate(); });
    listeners_ += application.addEventListener(rt::Application::DEACTIVATE, [this] { onDeactivate(); });
    listeners_ += application.addEventListener(rt::KeyEvent::DOWN, [this](rt::KeyEvent& key) { onMainKeyDown(key); });
}

void AppController::openTestConsole()
{
    harness_.createConsole(
        {std::make_shared<InlineCommand>("Simulate Back Button", &AppController::simulateBackButton, this)});
    // The container gets the same log, so that its lines appear in the console beside this class's
    // own.
    log = Log([this](const std::string& message, int level) { harness_.log(message, level); });
    gameWrapper_.log = log;
}

void AppController::onGameEvent(const std::string& command)
{
    if (command == protocol::CMD_SHOW_MORE_GAMES)
        showMoreGames();
    else if (command == protocol::CMD_QUIT_GAME)
        onGameQuit();
}

void AppController::pauseGame()
{
    TrackingManager::trackCustomEvent("GameDeactivate");
    // The player may install or remove apps while away.
    gameWrapper_.packages.refresh();
    notifyGame(protocol::CONTAINER_GAME_PAUSING);
}

void AppController::quitGame()
{
    textDebug("quitGame");
    gameWrapper_.shutdownGame();
}

void AppController::quitApp()
{
    // Tracked while the session is still open, and both before the exit, after which nothing more
    // could be sent.
    TrackingManager::trackCustomEvent("GameQuit");
    TrackingManager::endSession();
    rt::application().exit();
}

void AppController::onDeactivate()
{
    // A resume may still be waiting out its 250 ms. Left running, it would resume the game while
    // the application is in the background.
    resumeDelay_.stop();
    // Only the first of several deactivations in a row pauses the game.
    if (std::exchange(isStageActive_, false)) {
        log("sending pause command to game");
        pauseGame();
    }
}

void AppController::onActivate()
{
    // The flag starts as true, so an activation during start-up, with no pause before it, sends
    // the game no resume.
    if (std::exchange(isStageActive_, true))
        return;
    restoreOrientation();
    // On this path the game stays paused until the player taps the overlay, which calls
    // activateGame.
    if (context_.wrapperTapToResume && !scenesScaleThemselves()) {
        showResumeOverlay();
        return;
    }
    textDebug("sending resume commmand to game");
    // The game hears of the resume before the overlays do. A deactivation within the delay cancels
    // both.
    resumeDelay_.start(RESUME_DELAY, [this] {
        notifyGame(protocol::CONTAINER_GAME_RESUMED);
        OverlayManager::onActivate();
    });
}

void AppController::showResumeOverlay()
{
    log("showing 'tap to resume' overlay");
    // Made at the first return that needs it and then kept, since activateGame only takes it off
    // the stage.
    if (!resumeOverlaySprite_)
        createTapToResumeOverlay();
    rt::stage().addChild(resumeOverlaySprite_.get());
}

void AppController::createTapToResumeOverlay()
{
    resumeOverlaySprite_ = std::make_shared<ResumeOverlay>([this] { activateGame(); });
}

void AppController::activateGame()
{
    log("sending resume commmand to game");
    resumeOverlaySprite_->removeFromParent();
    notifyGame(protocol::CONTAINER_GAME_RESUMED);
}

void AppController::simulateBackButton()
{
    log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.");
    rt::KeyEvent event(rt::Key::Back);
    // Takes the same path as a real key, so the simulated press obeys the same rules, including
    // the more-games page going first.
    onMainKeyDown(event);
}

// Offers the back key in a fixed order: an open more-games page closes, then a missing game leaves
// it to the derived class, and last the game's own flag decides. Other keys pass through
// untouched.
void AppController::onMainKeyDown(rt::KeyEvent& event)
{
    if (event.key != rt::Key::Back)
        return;
    textDebug("Back Button Pressed:" + std::to_string(static_cast<int>(event.key)));
    if (showingMoreGames()) {
        closeMoreGames();
        consume(event);
        return;
    }
    if (!gameWrapper_.apiProxy) {
        onBackWithoutGame(event);
        return;
    }
    // A flag that the game has never set differs from one set to false: the key is neither
    // consumed nor handed to onBackLeftToHost, and goes on as if this class were not there.
    if (!gameWrapper_.apiProxy->apiClass.gameHandlesBackButton.has_value())
        return;

    textDebug("API has game handles back button variable");
    if (*gameWrapper_.apiProxy->apiClass.gameHandlesBackButton) {
        textDebug("its set to true.  We tell the game back was pressed and stop propigation.");
        notifyGame(protocol::CONTAINER_BACK_BUTTON_PRESSED);
        consume(event);
    } else {
        onBackLeftToHost(event);
    }
}

void AppController::onBackLeftToHost(rt::KeyEvent&)
{
    textDebug("Game is not handling handling back button events.");
    rt::application().setKeepAwake(false);
}

void AppController::consume(rt::KeyEvent& event)
{
    event.preventDefault();
    event.stopImmediatePropagation();
}

void AppController::showMoreGames(const std::string&, const std::string& newBaseUrl)
{
    if (showingMoreGames())
        return;
    if (ALSettings::has("hua")) {
        // When the channel shows its own page, no shim is made. showingMoreGames() stays false,
        // and the game gets no notice from here.
        if (HualeChannel::showMoreGames())
            return;
        textDebug("Hua not active.  Showing regular more games.");
    }
    const auto closeCmd = std::make_shared<InlineCommand>("Close", &AppController::closeMoreGames, this);
    moreGamesShim_ =
        std::make_shared<MoreGamesShim>(stageRect(), closeCmd, context_, ALSettings::applicationId(), newBaseUrl);
    rt::stage().addChild(moreGamesShim_.get());
    // The game is told before the services, and reportOwnState catches what a service throws, so a
    // failing service cannot keep the page from opening.
    notifyGame(protocol::CONTAINER_MORE_GAMES_SHOWING);
    reportOwnState(gameWrapper_, protocol::GAMESTATE_MORE_GAMES);
}

void AppController::closeMoreGames()
{
    if (!showingMoreGames())
        return;
    // Reset before the notices go out, so that whoever reacts to them already finds
    // showingMoreGames() false.
    moreGamesShim_.reset();
    notifyGame(protocol::CONTAINER_MORE_GAMES_DISMISSED);
    reportOwnState(gameWrapper_, protocol::GAMESTATE_MAIN_MENU);
}

} // namespace host
