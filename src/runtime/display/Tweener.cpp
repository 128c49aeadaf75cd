#include "runtime/display/Tweener.h"

#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Tweener::add(Tween tween)
{
    if (running_.empty())
        frames_ = scheduler().onFrame([this] { step(); });
    running_.push_back({std::move(tween), scheduler().frameTime()});
}

void Tweener::step()
{
    std::vector<Action> completions;
    for (Running& running : running_) {
        advance(running);
        if (running.done)
            completions.push_back(running.tween.onComplete);
    }
    std::erase_if(running_, [](const Running& running) { return running.done; });
    node_.setInMotion(std::ranges::any_of(running_, [](const Running& running) {
        return running.from && (running.tween.scaleX || running.tween.scaleY);
    }));
    if (running_.empty())
        frames_.cancel();

    // A completion may stop the node's tweens, and with that the other completions, or remove the node.
    const std::weak_ptr<Tweener> self = weak_from_this();
    const std::shared_ptr<Node> held = node_.weak_from_this().lock();
    for (const Action& completion : completions)
        if (!self.expired())
            completion.callGuarded();
}

void Tweener::advance(Running& running)
{
    const Tween& tween = running.tween;
    const double elapsed =
        static_cast<double>((scheduler().frameTime() - running.addedAt).count()) - std::round(tween.delay * 1000);
    if (elapsed < 0)
        return;

    const Values now{node_.x(), node_.y(), node_.scaleX(), node_.scaleY(), node_.alpha()};
    if (!running.from)
        running.from = now;
    const double duration = std::round(tween.seconds * 1000);
    running.done = elapsed >= duration;
    const double amount = running.done ? 1 : eased(tween.ease, elapsed / duration);
    const auto value = [&](double Values::*property, const std::optional<double>& to) {
        return to ? std::lerp(*running.from.*property, *to, amount) : now.*property;
    };
    node_.setPosition(value(&Values::x, tween.x), value(&Values::y, tween.y));
    node_.setScale(value(&Values::scaleX, tween.scaleX), value(&Values::scaleY, tween.scaleY));
    node_.setAlpha(value(&Values::alpha, tween.alpha));
}

} // namespace rt
