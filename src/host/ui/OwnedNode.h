#pragma once

#include "runtime/display/Node.h"

#include <memory>
#include <utility>

namespace host {

/// Holds a node that is shown in somebody else's container, the stage as a rule, and takes it out of there when it
/// lets go of it. So no part of the host leaves anything on the screen.
template <class T = rt::Node>
class OwnedNode
{
public:
    OwnedNode() = default;
    OwnedNode(std::shared_ptr<T> node) : node_(std::move(node)) {}
    OwnedNode(const OwnedNode&) = delete;
    OwnedNode& operator=(const OwnedNode&) = delete;
    ~OwnedNode() { reset(); }

    OwnedNode& operator=(std::shared_ptr<T> node)
    {
        const std::shared_ptr<T> old = std::exchange(node_, std::move(node));
        if (old && old != node_)
            old->removeFromParent();
        return *this;
    }

    void reset() { *this = std::shared_ptr<T>(); }

    const std::shared_ptr<T>& get() const { return node_; }
    T* operator->() const { return node_.get(); }
    T& operator*() const { return *node_; }
    explicit operator bool() const { return node_ != nullptr; }

private:
    std::shared_ptr<T> node_;
};

} // namespace host
