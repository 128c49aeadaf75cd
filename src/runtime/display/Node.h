#pragma once

#include "runtime/display/DropShadow.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Tween.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/media/Bitmap.h"
#include "runtime/time/Tally.h"

namespace rt {

class Container;
class ShadowCaster;
class Stage;
class Tweener;
struct PaintContext;

/// Something in the display tree. Nodes are held by `std::shared_ptr`: a parent holds its children, and an event holds
/// every node on its way, so a listener may remove the very node that it listens to.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node>
{
public:
    /// These go to every node of a subtree that joins or leaves a stage, and do not bubble.
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> FOCUS_IN{"focusIn"};
    static constexpr EventType<Event> FOCUS_OUT{"focusOut"};

    Node();
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    /// Null while it is not on a stage.
    Stage* stage() const { return stage_; }
    /// Does nothing without a parent.
    void removeFromParent();

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }

    void setPosition(double x, double y);
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setScale(double x, double y);
    void setScale(double both) { setScale(both, both); }
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setVisible(bool visible);
    /// Nothing outside this rectangle of its own coordinates is drawn or hit.
    void setClipRect(std::optional<Rect> rect);
    void setShadows(std::vector<DropShadow> shadows);

    /// The extent of its content, hidden children included, in its own coordinates.
    virtual Rect localBounds() const = 0;
    /// The same in its parent's coordinates.
    Rect bounds() const { return transform().map(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// From its own coordinates to its parent's.
    Matrix transform() const;
    /// From its own coordinates to those of the top of its tree.
    Matrix stageTransform() const;
    Point fromStage(Point point) const;
    /// Where the pointer was last seen, in its own coordinates.
    Point pointerPosition() const;

    /// Without this it is never the target of a pointer event, and they pass through its own content.
    void setPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }
    /// Shows the pointing hand over it and everything in it.
    void setHandCursor(bool hand) { handCursor_ = hand; }
    bool handCursor() const { return handCursor_; }

    /// Starts a tween in place of those that are running.
    void tween(Tween tween);
    /// Starts a tween beside those that are running.
    void addTween(Tween tween);
    void stopTweens();
    /// Says that its scale is being animated, so that no pixels are made for the size of each moment.
    void setInMotion(bool inMotion);

    /// Charges what painting it with everything in it takes, and the steps of what it holds, to `tally`, as the cost of
    /// one piece of content among others.
    void setTally(std::shared_ptr<Tally> tally) { tally_ = std::move(tally); }
    /// The tally of the nearest node that holds it, or itself, and has one; null if none has.
    const std::shared_ptr<Tally>& tallyAround() const;

    /// Draws it with everything in it. `transform` and `opacity` take the place of its own.
    void drawInto(Bitmap& bitmap, const Matrix& transform = {}, double opacity = 1);

    /// Sends the event down from the top of the tree to this node and, if it bubbles, up again.
    bool dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;

protected:
    /// What the pointer meets at a point.
    struct Hit
    {
        bool content = false;
        /// Null for plain content, which leaves the event to the container around it.
        Node* target = nullptr;
    };

    virtual void paintContent(const PaintContext& context) = 0;
    /// It joined the stage in a step of what changes from frame to frame, or such a step changed what its shadows are
    /// cast from, so that making its pixels counts in the work of steps.
    bool builtByStep() const { return builtByStep_; }
    /// What `paintContent` may touch, in its own coordinates.
    virtual Rect paintedBounds() const { return localBounds(); }
    virtual Hit hitContent(Point point);
    /// It has joined or left a stage. Listeners are told afterwards.
    virtual void stageChanged() {}

    /// Call before any change to its looks, so that both its old and its new place are repainted.
    void willChange();
    /// For a change that stays within `area` of its own coordinates.
    void contentChanged(const Rect& area);

private:
    friend class Container;
    friend class ShadowCaster;
    friend class Stage;
    friend class StageInput;

    template <class T>
    void change(T& property, const T& value);
    /// Like `willChange`, for a change that leaves its content as it is.
    void willMove();
    void paint(const PaintContext& parentContext);
    void paintWithEffects(PaintContext context);
    Rect affectedBounds() const;
    void damageBounds();
    Hit hit(Point inParent);
    bool shown() const;
    Node* dropShadowCaches();

    std::string name_;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    Point position_;
    Point scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool pointerEnabled_ = true;
    bool handCursor_ = false;
    /// The stage has noted its old place, and will note the new one before it paints.
    bool changing_ = false;
    bool inMotion_ = false;
    bool builtByStep_ = false;
    std::optional<Rect> clipRect_;
    std::unique_ptr<ShadowCaster> shadows_;
    std::shared_ptr<Tweener> tweener_;
    std::shared_ptr<Tally> tally_;
};

} // namespace rt
