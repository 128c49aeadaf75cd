#pragma once

#include "host/app/ResumeOverlay.h"
#include "host/app/TestHarness.h"
#include "host/container/GameWrapper.h"
#include "host/promotion/MoreGamesShim.h"
#include "runtime/display/InputEvents.h"

namespace host {

/// Stands between the application's life and the game container, which it owns: it pauses and resumes the game, applies
/// the rules of the back key, opens the more-games page, and quits. A derived class says what is loaded.
class AppController : public IAppController
{
public:
    explicit AppController(AppContext& context);

    /// The last step of start-up.
    virtual void start() = 0;

    GameWrapper& gameWrapper() override { return gameWrapper_; }
    void loadGame(const std::string& gameURL) { gameWrapper_.loadGame(gameURL); }
    void notifyGame(const std::string& name) { gameWrapper_.notifyGame(name); }
    void pauseGame();
    void quitGame();
    void quitApp() override;
    /// Does nothing while the page is open.
    void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {}) override;
    void closeMoreGames() override;
    void simulateBackButton();

    Log log;

protected:
    /// The back key was pressed in a game that does not handle it.
    virtual void onBackLeftToHost(rt::KeyEvent& event);
    /// The back key was pressed while no game is connected.
    virtual void onBackWithoutGame(rt::KeyEvent&) {}
    /// The game has asked to quit.
    virtual void onGameQuit() { quitGame(); }

    /// Keeps a key from the system and from all later listeners.
    static void consume(rt::KeyEvent& event);
    bool showingMoreGames() const { return static_cast<bool>(moreGamesShim_); }
    AppContext& context() const { return context_; }

private:
    void openTestConsole();
    void onGameEvent(const std::string& command);
    void onMainKeyDown(rt::KeyEvent& event);
    void onDeactivate();
    void onActivate();
    void showResumeOverlay();
    void createTapToResumeOverlay();
    void activateGame();

    AppContext& context_;
    /// Before the container, which logs to it for as long as it lives.
    TestHarness harness_;
    GameWrapper gameWrapper_;
    bool isStageActive_ = true;
    OwnedNode<MoreGamesShim> moreGamesShim_;
    OwnedNode<ResumeOverlay> resumeOverlaySprite_;
    rt::Timer resumeDelay_;
    rt::Subscriptions listeners_;
};

} // namespace host
