#pragma once

#include "game/board/rules/Board.h"
#include "game/board/view/BoardView.h"
#include "game/board/view/Hud.h"
#include "game/effect/particleManagerClass.h"

namespace game {

/// Shows the board. From back to front: the location, the backing panel, the pieces with their particles and labels,
/// the two highlights of a drag, the HUD and, over level 1, the help.
class RenderManager final : public rt::Container, public rt::Singleton<RenderManager>
{
public:
    explicit RenderManager(rt::Action onHelpRemoved);

    /// Fits the panel and the board to a level's grid.
    void placeGrid(const settings& grid);
    /// Begins a level: its location, nothing left over from the level before, and the help if it is the first.
    void reset(int level);
    /// Advances the animations, particles and labels by one frame, and shows the result.
    void renderGame(const Board& board);
    /// What the last `renderGame` showed.
    const BoardFrame& frame() const { return view_->frame(); }
    /// What the frames are drawn from.
    const BoardArt& art() const { return view_->art(); }

    /// Starts an effect at a point in board pixels. `subtype` is the colour of an explosion.
    void particleEffect(ParticleSettings::Effect effectType, int x, int y, int subtype = 0);
    /// The same at a random point of a piece's cell, in its colour.
    void particleEffect(ParticleSettings::Effect effectType, const ObjectClass& piece);
    void displayPoints(double x, double y, std::string text);

    void showFirstMove(Cell cell);
    /// False, and hidden, unless `cell` is a neighbour of the first highlight's.
    bool showSecondMove(Cell cell);
    void hideMouseMoves();

    void displayMsg(std::string_view text) { hud_.displayMsg(text); }
    void updateHUD(int score, double fraction) { hud_.update(score, fraction); }

    /// The board takes no press meanwhile.
    bool firstPlayHelpVisible() const { return firstPlayHelp_ != nullptr; }

private:
    std::shared_ptr<rt::Clip> addClip(std::string_view symbol, std::string name);
    std::shared_ptr<rt::Clip> addHighlight(int look, std::string name);
    void showHighlight(rt::Node& highlight, Cell cell);
    void showFirstPlayHelp();
    void clickFirstPlayHelpAway();
    void removeFirstPlayHelp();

    std::shared_ptr<rt::Clip> background_;
    std::shared_ptr<rt::Clip> backing_;
    std::shared_ptr<BoardView> view_;
    std::shared_ptr<rt::Clip> firstHighlight_;
    std::shared_ptr<rt::Clip> secondHighlight_;
    Hud hud_;
    std::shared_ptr<rt::Clip> firstPlayHelp_;
    rt::Subscription helpClick_;
    rt::Action onHelpRemoved_;

    settings grid_;
    Cell firstMove_;
    particleManagerClass particleManagerRef_;
    std::vector<pointsItem> pointsItemsArray_;
};

} // namespace game
