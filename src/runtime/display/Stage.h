#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/StageInput.h"
#include "runtime/media/KeptPixels.h"

#include <functional>
#include <unordered_set>

namespace rt {

struct Composition;

/// How the design screen meets a window of another size.
enum class ScaleMode {
    /// All of it, centred, with its aspect ratio kept.
    ShowAll,
    /// Unscaled, from the top left.
    NoScale,
    /// Filling the window with its aspect ratio kept, standing on the bottom edge; what overflows is cut off.
    NoBorder,
    /// Stretched over the window.
    ExactFit
};

/// "showAll", "noScale", "noBorder" or "exactFit".
std::string_view toString(ScaleMode mode);

/// What a device with a slow painter would trade away. The desktop always draws at its best.
enum class Quality { Low, Medium, High, Best };

/// The top of a display tree, and the window that shows it. Making one opens the window.
class Stage final : public Container
{
public:
    /// The window's size, its pixel density or the scale mode has changed.
    static constexpr EventType<Event> RESIZE{"resize"};

    /// The size that the window opens with is the design size.
    explicit Stage(const WindowOptions& options, ScaleMode mode = ScaleMode::ShowAll, Color background = {});
    ~Stage() override;

    /// The design size while the mode scales; the window's size when it does not.
    Size size() const;
    double stageWidth() const { return size().width; }
    double stageHeight() const { return size().height; }
    /// Real pixels to a design pixel, on each axis.
    Point density() const { return toPixels().stretch(); }
    /// The share of that density that pixels kept to be drawn again are made with: below 1 in a window of more real
    /// pixels than the budget of pixels claims, which gets the pixels of the largest that it claims, stretched.
    double fineness() const;
    /// The density of those pixels for a node that the stage does not scale.
    Point keptDensity() const { return {density().x * fineness(), density().y * fineness()}; }
    /// From stage coordinates to the window's.
    Matrix toWindow() const;

    ScaleMode scaleMode() const { return mode_; }
    void setScaleMode(ScaleMode mode);
    Quality quality() const { return quality_; }
    void setQuality(Quality quality) { quality_ = quality; }

    Window& window() { return *window_; }
    Size windowSize() const { return windowSize_; }
    StageInput& input() { return input_; }
    /// The whole window as it looks now, in the window's coordinates.
    Bitmap snapshot();

    /// For the window: it has this size now, with `pixelRatio` real pixels to each of its units.
    void windowResized(Size size, double pixelRatio);
    /// For the window: what has changed since the last call, in real pixels.
    std::vector<Rect> takeDamage();
    /// For the window: paints `area` of its real pixels.
    void render(Canvas& canvas, const Rect& area);
    /// The real pixels that the last repaint filled with shapes and cached surfaces, with what each draw costs besides,
    /// and the work of the steps that it shows, counted in pixels too: what the next frame that changes the same things
    /// will cost. A repaint past the budget of one is composited with fewer pixels, but counts all that it would have
    /// filled.
    std::uint64_t lastRepaintPixels() const { return lastRepaint_; }
    /// In how many frames what changes from frame to frame steps once, as what sways and clips that play do: 1 while
    /// each frame's work stays within the budget of composited pixels a second, and otherwise the least power of two
    /// that keeps it there, so that what a screen changes costs a bounded share of a core however dear it is.
    std::uint64_t frameStride() const;
    /// Runs a step of what changes from frame to frame in `node`, such as a clip's turn to its next frame or a sway's
    /// swing, and counts what it builds in the work of the frame: each node that joins or leaves the stage, and the
    /// dear pixels made for what it changes, as pictures decoded and shadows cast. Its time goes to the node's tally.
    void step(const Node& node, const std::function<void()>& change);
    /// Counts dear work done for what a step built, such as a text laid out, in the work of the frame that shows it.
    void noteMade(std::uint64_t work) { built_ += work; }
    /// Dear pixels made for what this stage shows, to be found again when the same content comes round.
    KeptPixels& keptPixels() { return kept_; }

private:
    friend class Container;
    friend class Node;
    friend class StageInput;

    Matrix toPixels() const;
    Rect pixelArea() const;
    /// Paints `area` with `share` of the real pixels on each axis, stretched, and gives the share of its pixels that
    /// were painted.
    double paintArea(Canvas& canvas, const Rect& area, double share, Composition& composition);
    void layoutChanged();
    void damage(const Rect& stageArea);
    void requestRepaint();
    void noteChanging(Node& node);
    /// The work of a repaint, or of steps that showed nothing, is known: of what changed in that frame.
    void noteWork(std::uint64_t work, std::uint64_t frame);
    /// Nodes have joined or left the stage, which a step counts in its work.
    void noteMoved(std::size_t nodes);
    /// The node is leaving. True when the pointer was over it.
    bool forget(Node& node);

    Size designSize_;
    Size windowSize_;
    double pixelRatio_ = 1;
    ScaleMode mode_;
    Quality quality_ = Quality::High;
    Color background_;

    std::unordered_set<Node*> changingNodes_;
    std::vector<Rect> damage_;
    bool repaintRequested_ = false;
    /// Counted by the repaint under way, and by the last one.
    std::uint64_t composited_ = 0;
    std::uint64_t lastRepaint_ = 0;
    /// The frame whose changes the repaint under way shows, and that of the last repaint.
    std::uint64_t paintedFrame_ = 0;
    std::uint64_t measuredFrame_ = 0;
    /// The real pixels that repainting each one of the window fills at full density, as the last repaint found.
    double depth_ = 0;
    /// A step is running, whose nodes are marked as built by it.
    bool stepping_ = false;
    /// What steps have built since the last repaint, in pixels at what a draw costs.
    std::uint64_t built_ = 0;
    /// The window has taken damage that it has not repainted yet.
    bool repaintDue_ = false;
    KeptPixels kept_;
    StageInput input_{*this};
    std::unique_ptr<Window> window_;
};

/// The stage of the application's first window.
Stage& stage();

} // namespace rt
