#include "runtime/display/Stage.h"

#include "runtime/base/Budgets.h"
#include "runtime/display/PaintContext.h"
#include "runtime/events/Subscription.h"
#include "runtime/media/PictureCache.h"
#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace rt {
namespace {

/// Beyond this many areas, walking the tree for each costs more than repainting what lies between them.
constexpr std::size_t MAX_DAMAGED_AREAS = 24;
/// What drawing one shape or surface costs besides its pixels, counted in pixels: some 4 µs. The game's repaints at
/// rest draw three.
constexpr std::uint64_t PIXELS_A_DRAW = 4096;
/// Covers smoothed edges and the rounding of positions to whole pixels.
constexpr double DAMAGE_MARGIN = 2;

} // namespace

std::string_view toString(ScaleMode mode)
{
    constexpr std::array NAMES{"showAll", "noScale", "noBorder", "exactFit"};
    return NAMES[static_cast<std::size_t>(mode)];
}

Stage::Stage(const WindowOptions& options, ScaleMode mode, Color background)
    : designSize_(options.size), windowSize_(options.size), mode_(mode), background_(background)
{
    stage_ = this;
    window_ = windowSystem().openWindow(options, *this);
}

Stage::~Stage()
{
    removeChildren();
}

Size Stage::size() const
{
    return mode_ == ScaleMode::NoScale ? windowSize_ : designSize_;
}

Matrix Stage::toPixels() const
{
    const double width = windowSize_.width * pixelRatio_;
    const double height = windowSize_.height * pixelRatio_;
    const double fitX = width / size().width;
    const double fitY = height / size().height;
    if (mode_ == ScaleMode::NoScale || mode_ == ScaleMode::ExactFit)
        return Matrix::scaling(fitX, fitY);

    const bool all = mode_ == ScaleMode::ShowAll;
    const double scale = all ? std::min(fitX, fitY) : std::max(fitX, fitY);
    const double spareX = width - designSize_.width * scale;
    const double spareY = height - designSize_.height * scale;
    return {scale, 0, 0, scale, std::round(spareX / 2), std::round(all ? spareY / 2 : spareY)};
}

Matrix Stage::toWindow() const
{
    return toPixels().then(Matrix::scaling(1 / pixelRatio_, 1 / pixelRatio_));
}

/// The real pixels that show the stage: the window without its bars.
Rect Stage::pixelArea() const
{
    const Rect content = toPixels().map(Rect{0, 0, size().width, size().height});
    const Rect window{0, 0, windowSize_.width * pixelRatio_, windowSize_.height * pixelRatio_};
    return Rect{std::round(content.x), std::round(content.y), std::round(content.width), std::round(content.height)}
        .intersected(window.aligned());
}

void Stage::setScaleMode(ScaleMode mode)
{
    if (std::exchange(mode_, mode) != mode)
        layoutChanged();
}

void Stage::windowResized(Size size, double pixelRatio)
{
    size = {std::max(size.width, 1.0), std::max(size.height, 1.0)};
    if (size == windowSize_ && pixelRatio == pixelRatio_)
        return;
    windowSize_ = size;
    pixelRatio_ = pixelRatio;
    layoutChanged();
}

void Stage::layoutChanged()
{
    damage_ = {Rect{0, 0, windowSize_.width * pixelRatio_, windowSize_.height * pixelRatio_}.aligned()};
    requestRepaint();
    dispatchEvent(Event(RESIZE));
}

void Stage::requestRepaint()
{
    if (window_ && !std::exchange(repaintRequested_, true))
        window_->requestRepaint();
}

void Stage::damage(const Rect& stageArea)
{
    if (stageArea.empty())
        return;
    Rect area = toPixels().map(stageArea).grown(DAMAGE_MARGIN).intersected(pixelArea()).aligned();
    if (area.empty())
        return;

    const auto touches = [&](const Rect& other) {
        return damage_.size() >= MAX_DAMAGED_AREAS || !other.intersected(area).empty();
    };
    for (auto other = std::ranges::find_if(damage_, touches); other != damage_.end();
         other = std::ranges::find_if(damage_, touches)) {
        area = area.united(*other);
        damage_.erase(other);
    }
    damage_.push_back(area);
    requestRepaint();
}

void Stage::noteChanging(Node& node)
{
    if (std::exchange(node.changing_, true))
        return;
    changingNodes_.insert(&node);
    node.damageBounds();
    requestRepaint();
}

void Stage::noteMoved(std::size_t nodes)
{
    if (stepping_)
        built_ += nodes * PIXELS_A_DRAW;
}

void Stage::step(const Node& node, const std::function<void()>& change)
{
    const Charging charging(node.tallyAround());
    const std::uint64_t before = built_;
    const bool outermost = !std::exchange(stepping_, true);
    {
        const Subscription done([this, outermost] { stepping_ = !outermost; });
        change();
    }
    // Even a step that shows nothing new ends its count with the next repaint's.
    if (built_ != before)
        requestRepaint();
}

bool Stage::forget(Node& node)
{
    if (std::exchange(node.changing_, false))
        changingNodes_.erase(&node);
    return input_.forget(node);
}

std::vector<Rect> Stage::takeDamage()
{
    for (Node* node : std::exchange(changingNodes_, {})) {
        node->changing_ = false;
        node->damageBounds();
    }
    repaintRequested_ = false;
    kept_.trim(scheduler().frameTime());
    // The window may take the damage twice before it paints; only a repaint in between ends the count.
    if (composited_ > 0)
        noteWork(std::exchange(composited_, 0), paintedFrame_);
    // Steps count with the repaint that shows what they built, or alone when they built nothing that shows: not when
    // the window takes the damage again on its way to that repaint.
    if (damage_.empty() && !repaintDue_ && built_ > 0)
        noteWork(std::exchange(built_, 0), scheduler().frameNumber());
    repaintDue_ = repaintDue_ || !damage_.empty();
    return std::exchange(damage_, {});
}

/// Between the frames on which what changes from frame to frame steps, only what does not step repaints: that says
/// nothing of what a step costs, unless it costs more. So what was measured stands until the next of those frames.
void Stage::noteWork(std::uint64_t work, std::uint64_t frame)
{
    const std::uint64_t stride = frameStride();
    if (work > lastRepaint_ || frame >= measuredFrame_ - measuredFrame_ % stride + stride) {
        lastRepaint_ = work;
        measuredFrame_ = frame;
    }
}

void Stage::render(Canvas& canvas, const Rect& area)
{
    constexpr double COARSEST = 1.0 / 32;
    constexpr auto BUDGET = static_cast<double>(budget::COMPOSITED_PIXELS_A_PAINT);
    // A repaint is tried at the share of pixels that the last one suggests, and past the budget, once it has counted
    // all that it would fill, painted again with a share that keeps within it.
    const double areaPixels = std::max(static_cast<double>(pixelsOf(area)), 1.0);
    for (;;) {
        const double wanted = depth_ * areaPixels;
        const double share = wanted <= BUDGET ? 1 : std::max(std::sqrt(0.8 * BUDGET / wanted), COARSEST);
        Composition composition;
        if (share > COARSEST)
            composition.budget = budget::COMPOSITED_PIXELS_A_PAINT;
        const double painted = paintArea(canvas, area, share, composition);
        depth_ = static_cast<double>(composition.filled) / (painted * areaPixels);
        if (!composition.over()) {
            // What sways steps as seldom as though the repaint had all its pixels: it still passes over every layer.
            composited_ += static_cast<std::uint64_t>(depth_ * areaPixels) + composition.draws * PIXELS_A_DRAW +
                           composition.made + std::exchange(built_, 0);
            paintedFrame_ = scheduler().frameNumber();
            repaintDue_ = false;
            return;
        }
    }
}

double Stage::paintArea(Canvas& canvas, const Rect& area, double share, Composition& composition)
{
    const Rect shown = area.intersected(pixelArea());
    // `intoCanvas` takes the window's real pixels to the canvas's.
    const auto paintOn = [&](Canvas& onto, const Rect& whole, const Matrix& intoCanvas, Point density, Point fineness) {
        onto.setState({.clip = whole});
        onto.drawBox(whole, {.fill = {{0, background_}}});
        composition.filled += pixelsOf(whole);
        paint({onto,
               {toPixels().then(intoCanvas), 1, intoCanvas.map(shown).aligned()},
               density,
               false,
               fineness,
               &composition});
    };
    if (share == 1) {
        paintOn(canvas, area, {}, density(), {fineness(), fineness()});
        return 1;
    }
    // The coarse pixels cover the area exactly, so that its edges are whole. The pixels kept to be drawn again keep
    // their density, and are drawn smaller.
    const auto coarse = graphics().createSurface(toPixelSize(area.width * share, area.height * share));
    const Point scale{coarse->size().width / area.width, coarse->size().height / area.height};
    const Point finest = density();
    paintOn(*coarse->paint(), coarse->area(),
            Matrix::translation(-area.x, -area.y).then(Matrix::scaling(scale.x, scale.y)),
            {finest.x * scale.x, finest.y * scale.y}, {fineness() / scale.x, fineness() / scale.y});
    canvas.setState({.clip = area});
    canvas.drawSurface(*coarse, coarse->area(), area);
    return scale.x * scale.y;
}

std::uint64_t Stage::frameStride() const
{
    // Some 17 s: a screen that dear, such as thousands of window-sized layers, is still, but for a step now and then.
    constexpr std::uint64_t SLOWEST = 512;
    const double perSecond = static_cast<double>(lastRepaint_) * scheduler().frameRate();
    std::uint64_t stride = 1;
    while (stride < SLOWEST && perSecond > static_cast<double>(budget::COMPOSITED_PIXELS_A_SECOND * stride))
        stride *= 2;
    return stride;
}

double Stage::fineness() const
{
    const double pixels = windowSize_.width * windowSize_.height * pixelRatio_ * pixelRatio_;
    constexpr auto CLAIMED = static_cast<double>(budget::WINDOW_PIXELS);
    return pixels > CLAIMED ? std::sqrt(CLAIMED / pixels) : 1;
}

Bitmap Stage::snapshot()
{
    Bitmap bitmap = Bitmap::ofWindow(windowSize_, {pixelRatio_, pixelRatio_});
    const Rect area = bitmap.surface().area();
    // A picture of the window is no repaint of it, and says nothing of what the next frame will cost.
    const std::tuple counted{composited_, built_, depth_, repaintDue_};
    bitmap.paint({0, 0, windowSize_.width, windowSize_.height}, [&](Canvas& canvas) { render(canvas, area); });
    std::tie(composited_, built_, depth_, repaintDue_) = counted;
    pictureCache().trim();
    return bitmap;
}

} // namespace rt
