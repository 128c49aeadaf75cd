/*
 * Turns window input into events on display nodes. Pointer calls go through `moveTo`, which
 * converts the position, updates the hovered chain and finds the target; keys go to the focused
 * node or the stage. The nodes under the pointer, pressed and focused are held as plain pointers,
 * so `forget` has to drop a node that leaves the stage. Listeners may change the tree during a
 * dispatch, so state is read again after it.
 */
#include "runtime/display/StageInput.h"

#include "runtime/device/Application.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <algorithm>

namespace rt {

void StageInput::pointerMove(Point position)
{
    moveTo(position).dispatchEvent(PointerEvent(PointerEvent::MOVE, pointer_));
}

void StageInput::pointerDown(Point position)
{
    pressed_ = &moveTo(position);
    setFocus(pressed_);
    // A focus listener may have removed the node, in which case `forget` has cleared `pressed_`.
    if (pressed_)
        pressed_->dispatchEvent(PointerEvent(PointerEvent::DOWN, pointer_));
}

void StageInput::pointerUp(Point position)
{
    Node& target = moveTo(position);
    if (pressed_ != &target)
        pressed_ = nullptr;
    target.dispatchEvent(PointerEvent(PointerEvent::UP, pointer_));
    // Read only after UP, whose listeners may remove the node. It is cleared before CLICK, so
    // `pointerIsDown` is already false there.
    if (Node* clicked = std::exchange(pressed_, nullptr))
        clicked->dispatchEvent(PointerEvent(PointerEvent::CLICK, pointer_));
    // The click has often put something else under the pointer.
    moveTo(position);
}

void StageInput::pointerLeave()
{
    hover(nullptr);
}

void StageInput::wheel(Point position, double steps)
{
    Node& target = moveTo(position);
    PointerEvent event(PointerEvent::WHEEL, pointer_);
    event.wheelSteps = steps;
    target.dispatchEvent(event);
}

bool StageInput::keyDown(Key key, std::string text)
{
    lastInput_ = clock().now();
    KeyEvent event(key, std::move(text));
    (focus_ ? *focus_ : stage_).dispatchEvent(event);
    if (!event.isStopped())
        application().dispatchEvent(event);
    return !event.isDefaultPrevented();
}

Node& StageInput::targetAt(Point stagePoint) const
{
    // A point on the bars beside the content hits no node and goes to the stage.
    const bool inWindow = stage_.pixelArea().contains(stage_.toPixels().map(stagePoint));
    Node* target = inWindow ? stage_.hit(stagePoint).target : nullptr;
    return target ? *target : stage_;
}

void StageInput::setFocus(Node* node)
{
    if (node && node->stage() != &stage_)
        node = nullptr;
    Node* old = std::exchange(focus_, node);
    if (old == node)
        return;
    if (old)
        old->dispatchEvent(Event(Node::FOCUS_OUT));
    // A FOCUS_OUT listener may have moved the focus on or removed the node; then it gets no
    // FOCUS_IN.
    if (node && focus_ == node)
        node->dispatchEvent(Event(Node::FOCUS_IN));
}

bool StageInput::forget(Node& node)
{
    if (pressed_ == &node)
        pressed_ = nullptr;
    if (focus_ == &node)
        focus_ = nullptr;
    return std::erase(hovered_, &node) > 0;
}

Node& StageInput::moveTo(Point position)
{
    lastInput_ = clock().now();
    pointer_ = stage_.toWindow().inverted().value_or(Matrix{}).map(position);
    hover(&targetAt(pointer_));
    // Looked up again, as OUT and OVER listeners may have changed what lies there.
    return targetAt(pointer_);
}

void StageInput::hover(Node* target)
{
    std::vector<Node*> chain;
    for (Node* node = target; node && node != &stage_; node = node->parent())
        chain.push_back(node);
    const auto onlyIn = [](const std::vector<Node*>& nodes, const std::vector<Node*>& others) {
        std::vector<std::shared_ptr<Node>> found;
        // Shared ownership keeps these nodes alive while the listeners of others run. A parent in
        // both chains is in neither result, so moving between two of its children sends it no OUT
        // or OVER of its own.
        for (Node* node : nodes)
            if (std::ranges::find(others, node) == others.end())
                found.push_back(node->shared_from_this());
        return found;
    };
    const auto left = onlyIn(hovered_, chain);
    const auto entered = onlyIn(chain, hovered_);
    hovered_ = chain;

    const auto* field = dynamic_cast<const TextField*>(target);
    if (field && field->selectable())
        stage_.window().setCursor(Cursor::Text);
    else
        stage_.window().setCursor(std::ranges::any_of(chain, &Node::handCursor) ? Cursor::Hand : Cursor::Arrow);

    for (const auto& node : left)
        node->dispatchEvent(PointerEvent(PointerEvent::OUT, pointer_));
    for (const auto& node : entered)
        node->dispatchEvent(PointerEvent(PointerEvent::OVER, pointer_));
}

} // namespace rt
