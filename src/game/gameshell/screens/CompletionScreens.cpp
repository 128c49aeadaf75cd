/*
 * Shows the score at the end of a level or of the game and passes it to the host's leaderboard on
 * request. restart() takes the score and sets up the buttons, and a press heard on the bus leads
 * to submit().
 */
#include "game/gameshell/screens/CompletionScreens.h"

#include "game/events/Broadcaster.h"
#include "game/events/ButtonEvent.h"
#include "game/events/GameShellEvents.h"
#include "game/qfgameapi/QFGameAPI.h"
#include "game/utils/CoreDataManager.h"
#include "game/utils/commaNumber.h"

namespace game {

CompletionScreen::CompletionScreen(const rt::Blueprint& blueprint, std::string_view submitButtonName)
    : Clip(blueprint), submitButton_(child(submitButtonName))
{
    presses_ = Broadcaster::addEventListener(ButtonEvent::DOWN, [this](const ButtonEvent& event) {
        if (event.data.name == submitButton_.name())
            submit();
    });
}

void CompletionScreen::restart()
{
    // Kept as a copy, so that submit() sends the same number that the text shows.
    score_ = CoreDataManager::getInstance()->score;
    child<rt::TextField>("scoreTextBox").setText(commaNumber::processNumber(score_));
    submitButton_.setVisible(QFGameAPI::config().showLeaderboardButtons);
    child("moreGamesBtn2").setVisible(QFGameAPI::config().showMoreGamesButtons);
}

void CompletionScreen::submit()
{
    // Hidden at the first press, so the score goes out once; restart() may bring the button back.
    submitButton_.setVisible(false);
    QFGameAPI::submitScore(LEADERBOARD_ID, score_, "");
}

LevelCompleteScreen::LevelCompleteScreen(const rt::Blueprint& blueprint)
    : CompletionScreen(blueprint, "submitScoreBtn"),
      completions_(Broadcaster::addEventListener(GameShellEvents::DISPLAY_LEVEL_COMPLETE, [this] { restart(); }))
{
    // It is made during the first such event, and so does not hear that one.
    restart();
}

// Has no listener of its own for completions, so DisplayManager::goGameComplete calls restart() on
// each showing.
GameCompleteScreen::GameCompleteScreen(const rt::Blueprint& blueprint)
    : CompletionScreen(blueprint, "gameCompleteSubmitScoreBtn")
{
}

} // namespace game
