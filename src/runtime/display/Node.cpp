/*
 * Keeps a node's place, looks and links in the display tree, and turns them into painting, hit
 * tests, damage and event routes. A setter of looks announces its change through `willMove` or
 * `willChange` before it writes, while the old bounds can still be worked out. Painting runs from
 * `paint` through `paintWithEffects` to the shadow caster or straight to `paintContent`, folding
 * transform, opacity and clip into the context. Hit tests instead map the point inward with the
 * inverse transform.
 */
#include "runtime/display/Node.h"

#include "runtime/display/PaintContext.h"
#include "runtime/display/ShadowCaster.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Tweener.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace rt {
namespace {

/// Numbers come from outside descriptions too; the painter is spared those that mean nothing on any screen.
double sane(double value)
{
    constexpr double LIMIT = 1e6;
    // NaN needs its own case, since `std::clamp` would let it through, and `change` would then
    // find it unequal even to itself. Infinity becomes 1000000.
    return std::isnan(value) ? 0 : std::clamp(value, -LIMIT, LIMIT);
}

} // namespace

Node::Node() = default;
Node::~Node() = default;

void Node::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

template <class T>
void Node::change(T& property, const T& value)
{
    if (property == value)
        return;
    willMove();
    property = value;
}

void Node::setPosition(double x, double y)
{
    change(position_, {sane(x), sane(y)});
}

void Node::setScale(double x, double y)
{
    change(scale_, {sane(x), sane(y)});
}

void Node::setRotation(double degrees)
{
    change(rotation_, sane(degrees));
}

void Node::setAlpha(double alpha)
{
    change(alpha_, sane(alpha));
}

void Node::setVisible(bool visible)
{
    change(visible_, visible);
}

void Node::setClipRect(std::optional<Rect> rect)
{
    change(clipRect_, rect);
}

void Node::setInMotion(bool inMotion)
{
    change(inMotion_, inMotion);
}

void Node::setShadows(std::vector<DropShadow> shadows)
{
    // Runs while the old caster still exists, so that the reach of its shadows belongs to the old
    // place.
    willChange();
    shadows_ = shadows.empty() ? nullptr : std::make_unique<ShadowCaster>(std::move(shadows));
}

Matrix Node::transform() const
{
    // The same product as below, without the rotation: with scale 2 and position (10, 5), the
    // point (3, 4) lands on (16, 13).
    if (rotation_ == 0)
        return {scale_.x, 0, 0, scale_.y, position_.x, position_.y};
    return Matrix::scaling(scale_.x, scale_.y)
        .then(Matrix::rotation(rotation_))
        .then(Matrix::translation(position_.x, position_.y));
}

Matrix Node::stageTransform() const
{
    return parent_ ? transform().then(parent_->stageTransform()) : transform();
}

Point Node::fromStage(Point point) const
{
    // A scale of 0 leaves no inverse; the point then comes back unchanged.
    return stageTransform().inverted().value_or(Matrix{}).map(point);
}

Point Node::pointerPosition() const
{
    return fromStage((stage_ ? *stage_ : rt::stage()).input().pointerPosition());
}

void Node::tween(Tween tween)
{
    stopTweens();
    addTween(std::move(tween));
}

void Node::addTween(Tween tween)
{
    if (!tweener_)
        tweener_ = std::make_shared<Tweener>(*this);
    tweener_->add(std::move(tween));
}

void Node::stopTweens()
{
    if (std::exchange(tweener_, nullptr))
        setInMotion(false);
}

bool Node::dispatchEvent(Event& event)
{
    std::vector<Node*> ancestors;
    // Route and references are fixed before the first listener runs, so moving a node midway does
    // not alter who is visited.
    std::vector<std::shared_ptr<Node>> held{weak_from_this().lock()};
    for (Node* node = parent_; node; node = node->parent_) {
        ancestors.push_back(node);
        held.push_back(node->weak_from_this().lock());
    }

    const auto visit = [&](Node& node, Event::Phase phase) {
        if (!event.isStopped())
            node.deliver(event, *this, phase);
    };
    // `ancestors` has the nearest first: for a button in a box in a root, the order is root, box,
    // button, then box, root if the event bubbles.
    for (Node* node : ancestors | std::views::reverse)
        visit(*node, Event::Phase::Capturing);
    visit(*this, Event::Phase::AtTarget);
    if (event.bubbles())
        for (Node* node : ancestors)
            visit(*node, Event::Phase::Bubbling);
    return !event.isDefaultPrevented();
}

Node::Hit Node::hit(Point inParent)
{
    const std::optional<Matrix> inward = visible_ ? transform().inverted() : std::nullopt;
    if (!inward)
        return {};
    const Point point = inward->map(inParent);
    if (clipRect_ && !clipRect_->contains(point))
        return {};
    const Hit found = hitContent(point);
    // A disabled pointer drops only the node's own content; a hit on a descendant still counts.
    const bool ownContent = !found.target || found.target == this;
    return ownContent && !pointerEnabled_ ? Hit{} : found;
}

Node::Hit Node::hitContent(Point point)
{
    return {localBounds().contains(point)};
}

void Node::drawInto(Bitmap& bitmap, const Matrix& transform, double opacity)
{
    const Point density = bitmap.density();
    // Enters past `paint`, so the node's own position, alpha and visibility are ignored, while its
    // clip and shadows still apply.
    const Canvas::State state{transform.then(Matrix::scaling(density.x, density.y)), opacity, bitmap.surface().area()};
    bitmap.paint(transform.map(affectedBounds()), [&](Canvas& canvas) { paintWithEffects({canvas, state, density}); });
}

void Node::paint(const PaintContext& parentContext)
{
    if (!visible_ || alpha_ <= 0)
        return;
    const Charging charging(tally_);
    PaintContext context = parentContext;
    context.state.transform = transform().then(context.state.transform);
    // Opacities multiply down the tree: 0.5 inside 0.5 paints at 0.25. An alpha above 1 counts as
    // 1.
    context.state.opacity *= std::min(alpha_, 1.0);
    context.inMotion |= inMotion_;
    paintWithEffects(context);
}

void Node::paintWithEffects(PaintContext context)
{
    if (clipRect_)
        context.state.clip = context.state.clip.intersected(context.state.transform.map(*clipRect_).aligned());
    if (shadows_)
        shadows_->paint(*this, context);
    else
        paintContent(context);
}

const std::shared_ptr<Tally>& Node::tallyAround() const
{
    static const std::shared_ptr<Tally> none;
    for (const Node* node = this; node; node = node->parent_)
        if (node->tally_)
            return node->tally_;
    return none;
}

Rect Node::affectedBounds() const
{
    const Rect bounds = shadows_ ? shadows_->extend(paintedBounds()) : paintedBounds();
    return clipRect_ ? bounds.intersected(*clipRect_) : bounds;
}

bool Node::shown() const
{
    return visible_ && alpha_ > 0 && (parent_ ? parent_->shown() : stage_ != nullptr);
}

void Node::damageBounds()
{
    if (shown())
        stage_->damage(stageTransform().map(affectedBounds()));
}

/// Gives the outermost node whose shadow follows this one's content.
Node* Node::dropShadowCaches()
{
    Node* outermost = nullptr;
    for (Node* node = this; node; node = node->parent_) {
        if (node->shadows_) {
            node->shadows_->contentChanged();
            node->builtByStep_ |= stage_ && stage_->stepping_;
            outermost = node;
        }
    }
    return outermost;
}

void Node::willMove()
{
    // Starts at the parent, because this node's own shadows are cast in its own coordinates and
    // survive a move. An outer caster is noted in place of the node, since its shadow changes too.
    Node* caster = parent_ ? parent_->dropShadowCaches() : nullptr;
    if (stage_)
        stage_->noteChanging(caster ? *caster : *this);
}

void Node::willChange()
{
    if (shadows_)
        shadows_->contentChanged();
    willMove();
}

void Node::contentChanged(const Rect& area)
{
    // A shadow cast from this content can show outside `area`, so the whole caster is noted;
    // without one, only `area` is damaged.
    if (dropShadowCaches())
        willMove();
    else if (shown())
        stage_->damage(stageTransform().map(area));
}

} // namespace rt
