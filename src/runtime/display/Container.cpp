/*
 * Holds the children of a node and keeps their parent and stage in step with the list. Adding and
 * removing change the list first and then call `moveToStage`, which updates the whole subtree
 * before it sends events. Painting goes from back to front, hit testing from front to back.
 */
#include "runtime/display/Container.h"

#include "runtime/display/Stage.h"

#include <algorithm>
#include <ranges>

namespace rt {
namespace {

void collect(const std::shared_ptr<Node>& node, std::vector<std::shared_ptr<Node>>& nodes)
{
    nodes.push_back(node);
    if (const auto* container = dynamic_cast<const Container*>(node.get()))
        for (const auto& child : container->children())
            collect(child, nodes);
}

} // namespace

Container::~Container()
{
    // Others may still own a child, which must not keep a pointer to a dead parent.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Container::addChild(std::shared_ptr<Node> child)
{
    addChildAt(std::move(child), children_.size());
}

void Container::addChildAt(std::shared_ptr<Node> child, std::size_t index)
{
    if (!child)
        throw std::invalid_argument("there is no node to add");
    // Walks up from here, so adding an ancestor is refused too; it would close a loop in the tree.
    for (const Node* node = this; node; node = node->parent_)
        if (node == child.get())
            throw std::invalid_argument("a node cannot hold itself");

    // The index counts without the child itself: in A, B, C, adding A at 1 gives B, A, C.
    if (child->parent_)
        child->parent_->unlink(*child);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), child);
    child->parent_ = this;
    moveToStage(*child, stage_);
}

void Container::removeChild(Node& child)
{
    if (child.parent_ != this)
        return;
    // The list may own the last reference, and the child is still needed after `unlink`.
    const std::shared_ptr<Node> held = child.shared_from_this();
    unlink(child);
    moveToStage(child, nullptr);
}

void Container::removeChildren()
{
    while (!children_.empty())
        removeChild(*children_.back());
}

void Container::unlink(Node& child)
{
    // These two run while the child still has its parent, and so its old place.
    child.willMove();
    child.damageBounds();
    child.parent_ = nullptr;
    std::erase_if(children_, [&](const auto& other) { return other.get() == &child; });
}

/// The whole subtree has moved before any listener runs, so listeners may rearrange the tree as they like.
void Container::moveToStage(Node& top, Stage* stage)
{
    std::vector<std::shared_ptr<Node>> nodes;
    // A move within the same stage collects nothing, so it sends no added or removed events.
    if (top.stage_ != stage)
        collect(top.shared_from_this(), nodes);
    // Read before the loop overwrites `stage_`: a subtree that leaves is counted by the stage it
    // leaves.
    Stage* const counting = stage ? stage : top.stage_;
    std::vector<Node*> underPointer;
    for (const auto& node : nodes) {
        if (node->stage_ && node->stage_->forget(*node))
            underPointer.push_back(node.get());
        node->stage_ = stage;
        node->builtByStep_ = stage && stage->stepping_;
        node->stageChanged();
    }
    if (counting)
        counting->noteMoved(nodes.size());
    top.willMove();

    // Otherwise a button on a screen that is used again would come back lit.
    for (Node* node : underPointer)
        node->dispatchEvent(PointerEvent(PointerEvent::OUT, {}));
    const std::string_view type = stage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE;
    // An earlier listener may have moved a node again; it then gets no event for a stage it is no
    // longer on.
    for (const auto& node : nodes)
        if (node->stage_ == stage && node->hasEventListener(type))
            node->dispatchEvent(Event(type));
}

std::shared_ptr<Node> Container::childNamed(std::string_view name) const
{
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found == children_.end() ? nullptr : *found;
}

void Container::throwMissingChild(std::string_view name) const
{
    throw std::runtime_error("\"" + this->name() + "\" has no child \"" + std::string(name) +
                             "\" of the expected kind");
}

Rect Container::localBounds() const
{
    Rect all;
    for (const auto& child : children_)
        all = all.united(child->bounds());
    return all;
}

// Unlike `localBounds`, this leaves out hidden children.
Rect Container::paintedBounds() const
{
    Rect all;
    for (const auto& child : children_)
        if (child->visible_)
            all = all.united(child->transform().map(child->affectedBounds()));
    return all;
}

void Container::paintContent(const PaintContext& context)
{
    for (const auto& child : children_)
        child->paint(context);
}

Node::Hit Container::hitContent(Point point)
{
    for (const auto& child : children_ | std::views::reverse) {
        const Hit found = child->hit(point);
        // A child's target counts only while `pointerChildren_` is set. Otherwise a hit on content
        // makes this container the target, and if it takes no pointer either, the search goes on
        // to the children behind.
        if (found.target && pointerChildren_)
            return found;
        if (found.content && pointerEnabled_)
            return {true, this};
    }
    return {};
}

} // namespace rt
