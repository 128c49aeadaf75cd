/*
 * Lays out one page of level buttons from the saved progress. SHOW_LEVEL_CHOOSER runs setup, which
 * reads the progress and opens the page of the level to play next; a turn of the pager joins the
 * same path at checkForLevelsHandler, which dresses the buttons of the current frame. The frame
 * must be shown before that step, since its number gives the buttons' names.
 */
#include "game/gameshell/screens/LevelChooserScreen.h"

#include "game/events/Broadcaster.h"
#include "game/events/GameShellEvents.h"
#include "game/gameshell/Sounds.h"
#include "game/gameshell/StartLevel.h"
#include "game/gameshell/ui/Clickable.h"
#include "game/gameshell/ui/Stars.h"
#include "game/utils/Levels.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"

namespace game {

namespace {

// Lies just past the pager's LOCATION_COUNT pages, so turning pages never lands on it.
constexpr int EMPTY_FRAME = LOCATION_COUNT + 1;

/// How a level's button shows its state.
struct ButtonLook
{
    int frame;
    double scale;
    double alpha;
    /// The text field that shows the number, if any does.
    std::string_view label;
};

constexpr ButtonLook CURRENT{1, 1.3, 1, "textBox1"};
constexpr ButtonLook COMPLETED{2, 0.75, 1, "textBox2"};
constexpr ButtonLook LOCKED{3, 0.6, 0.6, ""};

void clickLevelHandler(int level)
{
    playClick();
    startLevel(level);
}

/// Opens a button to clicks.
void setupLevelBtn(rt::Clip& button, int level)
{
    onClick(button, [level] { clickLevelHandler(level); });
}

} // namespace

LevelChooserScreen::LevelChooserScreen(const rt::Blueprint& blueprint)
    : Clip(blueprint), pager_(*this, LOCATION_COUNT, child<Clip>("prevLoc"), child<Clip>("nextLoc"),
                              [this] { checkForLevelsHandler(); }),
      openings_(Broadcaster::addEventListener(GameShellEvents::SHOW_LEVEL_CHOOSER, [this] { setup(); }))
{
    onClick(child<Clip>("nextBTN"), [this] { pager_.clickNextHandler(); });
    addEventListener(REMOVED_FROM_STAGE, [this] { cleanup(); }).detach();
}

void LevelChooserScreen::setup()
{
    // The upper bound is one past the last level: at that value no button is CURRENT and all are
    // COMPLETED.
    levelsUnlocked_ = savedData().getInteger(keys::LEVEL_UNLOCKED, 1, LEVEL_COUNT + 1);
    savedData().setData(keys::LEVEL_UNLOCKED, levelsUnlocked_);
    savedData().setDefault(keys::LAST_LEVEL, 1);
    // Ending the range at LEVEL_COUNT - 1 keeps nextLevel at LEVEL_COUNT or below, so that it has
    // a page to open.
    const int nextLevel = savedData().getInteger(keys::LAST_LEVEL, 1, LEVEL_COUNT - 1) + 1;

    // By way of the empty frame, so that even the page of the last visit gets new buttons.
    showFrame(EMPTY_FRAME);
    pager_.popArrowsIn();
    showFrame(locationOf(nextLevel));
    checkForLevelsHandler();
}

void LevelChooserScreen::checkForLevelsHandler()
{
    const int location = currentFrame();
    child<Clip>("bg").showFrame(location);
    for (int place = 1; place <= LEVELS_PER_LOCATION; ++place) {
        // With ten levels to a page, place 4 of location 3 is level (3 - 1) * 10 + 4 = 24.
        const int level = (location - 1) * LEVELS_PER_LOCATION + place;
        showLevel(child<Clip>("levelButton" + std::to_string(level)), level);
    }
}

void LevelChooserScreen::showLevel(rt::Clip& button, int level) const
{
    // With levelsUnlocked_ at 5, level 4 is COMPLETED, level 5 CURRENT and level 6 LOCKED.
    const ButtonLook& look = level == levelsUnlocked_ ? CURRENT : level < levelsUnlocked_ ? COMPLETED : LOCKED;
    button.showFrame(look.frame);
    button.setScale(look.scale);
    button.setAlpha(look.alpha);
    for (const std::string_view name : {CURRENT.label, COMPLETED.label}) {
        auto& label = button.child<rt::TextField>(name);
        label.setText(std::to_string(level));
        label.setVisible(name == look.label);
    }
    showStars(button, savedData().getInteger(keys::earnedStars(level)));

    // A locked button gets no click handler. The handler lasts as long as the button, so a second
    // pass over the same button would start the level twice on one click.
    if (level <= levelsUnlocked_)
        setupLevelBtn(button, level);
}

void LevelChooserScreen::cleanup()
{
    child<rt::Container>("levelChooserHolder").removeChildren();
}

} // namespace game
