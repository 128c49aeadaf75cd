/*
 * Fills in the result, then starts the message faint and small so that one tween can fade it in
 * while BackOut carries it slightly past full size and back.
 */
#include "game/gameshell/screens/LevelCompleteMessage.h"

#include "game/gameshell/ui/Stars.h"

namespace game {

void LevelCompleteMessage::popUp(const LevelData& result, rt::Point center)
{
    child<rt::TextField>("textBox").setText("LEVEL " + std::to_string(result.levelNum) + " COMPLETE");
    showStars(*this, result.starNum);

    setPosition(center.x, center.y);
    setAlpha(0);
    setScale(0.1);
    tween({.seconds = 0.75, .ease = rt::Ease::BackOut, .scaleX = 1, .scaleY = 1, .alpha = 1});
}

} // namespace game
