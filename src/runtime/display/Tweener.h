#pragma once

#include "runtime/display/Node.h"
#include "runtime/time/Clock.h"

namespace rt {

/// The running tweens of one node. The node owns it, and drops it to stop them all.
class Tweener : public std::enable_shared_from_this<Tweener>
{
public:
    explicit Tweener(Node& node) : node_(node) {}

    void add(Tween tween);

private:
    struct Values
    {
        double x, y, scaleX, scaleY, alpha;
    };
    struct Running
    {
        Tween tween;
        Milliseconds addedAt;
        std::optional<Values> from;
        bool done = false;
    };

    void step();
    void advance(Running& running);

    Node& node_;
    std::vector<Running> running_;
    Subscription frames_;
};

} // namespace rt
