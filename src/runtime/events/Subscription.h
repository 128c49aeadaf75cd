#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace rt {

/// Owns something that calls back later (a listener, a delay, a request) and ends it when it goes out of scope.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    void cancel();
    /// Lets it run for as long as its source lives. Right when the callback uses nothing that may end sooner.
    void detach() { cancel_ = nullptr; }

private:
    std::function<void()> cancel_;
};

/// Several subscriptions that end together.
class Subscriptions
{
public:
    void operator+=(Subscription subscription) { held_.push_back(std::move(subscription)); }
    void clear() { std::exchange(held_, {}); }

private:
    std::vector<Subscription> held_;
};

} // namespace rt
