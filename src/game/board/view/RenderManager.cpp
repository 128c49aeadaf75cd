/*
 * Puts the layers of the board on the screen and turns the state of the game into a `BoardFrame`
 * for each frame. `placeGrid` has to come before highlights are shown, as they are placed by its
 * grid. `renderGame` collects pieces, particles and labels and hands them to the `BoardView`,
 * which decides what to redraw. Effects and points are only queued when asked for, and appear with
 * the next `renderGame`.
 */
#include "game/board/view/RenderManager.h"

#include "game/board/rules/Chance.h"
#include "game/utils/Levels.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Picture.h"
#include "runtime/modules/ModuleEntry.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int SIDE = settings::RENDER_BLOCK_SIZE;
constexpr int HALF = settings::RENDER_BLOCK_HALF_SIZE;
/// Half a particle, so that its corner starts at the point that was asked for.
constexpr int PARTICLE_INSET = 5;

} // namespace

// Each initializer also adds its child, so the order in which the members are declared is the
// stacking order.
RenderManager::RenderManager(rt::Action onHelpRemoved)
    : background_(addClip("LOCATIONBACKGROUNDS", "levelBackground")), backing_(addClip("gameBackingClip", "backing")),
      view_(add<BoardView>()), firstHighlight_(addHighlight(1, "firstHighlight")),
      secondHighlight_(addHighlight(2, "secondHighlight")), hud_(*this), onHelpRemoved_(std::move(onHelpRemoved))
{
    background_->setY(settings::SCREEN_HEIGHT);
}

void RenderManager::placeGrid(const settings& grid)
{
    grid_ = grid;
    const rt::Rect area = grid.area();
    // An area of 640 by 480 gets a panel of 656 by 494.
    backing_->child<rt::Picture>("panel").setSize(area.width + 16, area.height + 14);
    backing_->setPosition(area.x - 10, area.y - 10);
    view_->setPosition(area.x, area.y);
}

void RenderManager::reset(int level)
{
    background_->showFrame(locationOf(level));
    particleManagerRef_.killAllParticles();
    pointsItemsArray_.clear();
    view_->clear();
    // The second condition prevents another help clip if level 1 begins again while the first is
    // still up.
    if (level == 1 && !firstPlayHelp_)
        showFirstPlayHelp();
}

void RenderManager::renderGame(const Board& board)
{
    BoardFrame next;
    next.pieces.reserve(board.objectArray.size());
    // Runs backwards, so the first object is drawn last. Testing before the decrement ends the
    // unsigned loop at 0.
    for (std::size_t index = board.objectArray.size(); index-- > 0;) {
        ObjectClass& piece = *board.objectArray[index];
        const int art = piece.getAnimationFrame();
        const rt::Point centre = piece.renderPoint;
        // A centre at 120.7 gives an edge at 120 - 40 = 80. Dropping the fraction also lets a
        // shift of less than a pixel compare as equal in `BoardView`.
        next.pieces.push_back({art, {std::trunc(centre.x) - HALF, std::trunc(centre.y) - HALF, SIDE, SIDE}});
    }

    particleManagerRef_.manageParticles(next.particles);

    for (pointsItem& label : pointsItemsArray_)
        label.manage();
    // Comes after the advance, so a label at 0 is never shown: its alpha runs from 59/60 down to
    // 1/60.
    std::erase_if(pointsItemsArray_, [](const pointsItem& label) { return label.kill(); });
    // Reversed, so the oldest label lies on top.
    next.labels.assign(pointsItemsArray_.rbegin(), pointsItemsArray_.rend());

    view_->show(std::move(next));
}

void RenderManager::particleEffect(ParticleSettings::Effect effectType, int x, int y, int subtype)
{
    // The overload for a piece ends up here too, so it must not add the inset itself.
    x += PARTICLE_INSET;
    y += PARTICLE_INSET;
    switch (effectType) {
    case ParticleSettings::PARTICLE_GEM_EXPLODE:
        particleManagerRef_.createParticles(x, y, 2, ParticleSettings::P_GEM_EXPLODE, subtype);
        break;
    case ParticleSettings::PARTICLE_GEM_HIGHLIGHT:
        particleManagerRef_.createParticles(x, y, 1, ParticleSettings::P_WANDERING);
        break;
    case ParticleSettings::PARTICLE_GEM_END_LEVEL_EXPLODE:
        particleManagerRef_.createParticles(x, y, 4, ParticleSettings::P_WANDERING);
        break;
    }
}

void RenderManager::particleEffect(ParticleSettings::Effect effectType, const ObjectClass& piece)
{
    // Column 3 gives an x from 240 to 319.
    const int x = piece._basex * SIDE + randomBelow(SIDE);
    const int y = piece._basey * SIDE + randomBelow(SIDE);
    particleEffect(effectType, x, y, piece._subtype);
}

void RenderManager::displayPoints(double x, double y, std::string text)
{
    pointsItemsArray_.push_back({x, y, std::move(text)});
}

void RenderManager::showFirstMove(Cell cell)
{
    // `showSecondMove` measures from this cell.
    firstMove_ = cell;
    showHighlight(*firstHighlight_, cell);
    firstHighlight_->setAlpha(0);
    firstHighlight_->tween({.seconds = 0.5, .alpha = 1});
}

bool RenderManager::showSecondMove(Cell cell)
{
    // Diagonals count. From (3, 4), the cell (4, 5) is beside, but (5, 4) and (3, 4) itself are
    // not.
    const bool beside = std::ranges::any_of(NEIGHBOURS, [&](Cell step) { return firstMove_ + step == cell; });
    if (beside)
        showHighlight(*secondHighlight_, cell);
    else
        secondHighlight_->setVisible(false);
    return beside;
}

void RenderManager::hideMouseMoves()
{
    firstHighlight_->stopTweens();
    firstHighlight_->setVisible(false);
    secondHighlight_->setVisible(false);
}

std::shared_ptr<rt::Clip> RenderManager::addClip(std::string_view symbol, std::string name)
{
    auto clip = rt::thisModule().create(symbol);
    clip->setName(std::move(name));
    addChild(clip);
    return clip;
}

std::shared_ptr<rt::Clip> RenderManager::addHighlight(int look, std::string name)
{
    auto highlight = addClip("moveHighlighter", std::move(name));
    highlight->showFrame(look);
    highlight->setVisible(false);
    // Lets the pointer reach what lies under the highlight.
    highlight->setPointerEnabled(false);
    return highlight;
}

void RenderManager::showHighlight(rt::Node& highlight, Cell cell)
{
    const rt::Point corner = grid_.cornerOf(cell);
    highlight.setPosition(corner.x, corner.y);
    highlight.setVisible(true);
}

void RenderManager::showFirstPlayHelp()
{
    constexpr double MIDDLE = settings::SCREEN_HEIGHT / 2.0;
    firstPlayHelp_ = addClip("firstPlayHelpClip", "firstPlayHelp");
    firstPlayHelp_->setPointerChildren(false);
    firstPlayHelp_->setHandCursor(true);
    firstPlayHelp_->setPosition(settings::SCREEN_WIDTH / 2.0, -MIDDLE);
    // Waits above the screen at -300 and slides to 300 after a second. The fade is queued
    // alongside and removes the help after 8.7 seconds, unless a click does so earlier.
    firstPlayHelp_->addTween({.seconds = 0.7, .delay = 1, .y = MIDDLE});
    firstPlayHelp_->addTween(
        {.seconds = 0.7, .delay = 8, .alpha = 0.05, .onComplete = [this] { removeFirstPlayHelp(); }});
    helpClick_ = firstPlayHelp_->addEventListener(rt::PointerEvent::CLICK, [this] { clickFirstPlayHelpAway(); });
}

void RenderManager::clickFirstPlayHelpAway()
{
    // Otherwise the fade would still complete and remove the help a second time, when the pointer
    // is already null.
    firstPlayHelp_->stopTweens();
    removeFirstPlayHelp();
}

void RenderManager::removeFirstPlayHelp()
{
    helpClick_.cancel();
    // The member is null before the callback runs, so `firstPlayHelpVisible` is already false
    // there. The temporary keeps the clip alive until it has left its parent.
    std::exchange(firstPlayHelp_, nullptr)->removeFromParent();
    onHelpRemoved_();
}

} // namespace game
