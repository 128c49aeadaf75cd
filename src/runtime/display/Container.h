#pragma once

#include "runtime/display/Node.h"

namespace rt {

/// A node that holds others, from back to front.
class Container : public Node
{
public:
    ~Container() override;

    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// Puts `child` in front, taking it from where it was.
    void addChild(std::shared_ptr<Node> child);
    /// An index past the end means in front.
    void addChildAt(std::shared_ptr<Node> child, std::size_t index);
    /// Makes a node and puts it in front.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Does nothing when `child` is not one of its children.
    void removeChild(Node& child);
    void removeChildren();

    /// Its first child of that name; null when there is none or it is no `T`.
    template <class T = Node>
    std::shared_ptr<T> findChild(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(childNamed(name));
    }
    /// For a child that the art must have: throws, naming it, when it is missing or no `T`.
    template <class T = Node>
    T& child(std::string_view name) const
    {
        if (const auto found = findChild<T>(name))
            return *found;
        throwMissingChild(name);
    }

    /// With false it takes pointer events as a whole: it is the target in place of anything in it.
    void setPointerChildren(bool enabled) { pointerChildren_ = enabled; }

    Rect localBounds() const override;

protected:
    void paintContent(const PaintContext& context) override;
    Rect paintedBounds() const override;
    Hit hitContent(Point point) override;

private:
    std::shared_ptr<Node> childNamed(std::string_view name) const;
    [[noreturn]] void throwMissingChild(std::string_view name) const;
    void unlink(Node& child);
    static void moveToStage(Node& top, Stage* stage);

    std::vector<std::shared_ptr<Node>> children_;
    bool pointerChildren_ = true;
};

} // namespace rt
