#pragma once

#include "runtime/time/Tally.h"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace rt {

class CallbackSlot;

/// Keeps track of every callback made by one module's code, so that none of them outlives that code.
class CodeOwner
{
public:
    explicit CodeOwner(std::function<void(const std::exception&)> onUncaughtError);
    CodeOwner(const CodeOwner&) = delete;
    CodeOwner& operator=(const CodeOwner&) = delete;
    ~CodeOwner();

    /// From now on the callbacks do nothing. Safe in the middle of one of them.
    void revoke() { revoked_ = true; }
    /// Destroys what the callbacks captured. No call of the module's code may be on the stack.
    void release();
    /// What the callbacks take from now on is charged to `tally`, as the cost of the content that the module is.
    void chargeTo(std::shared_ptr<Tally> tally) { tally_ = std::move(tally); }

private:
    friend class CallbackSlot;

    std::function<void(const std::exception&)> onUncaughtError_;
    std::shared_ptr<Tally> tally_;
    std::unordered_set<CallbackSlot*> slots_;
    bool revoked_ = false;
};

/// Each shared object has a copy of its own, so this names the module whose code reads it; null in the program itself.
[[gnu::visibility("hidden")]] inline CodeOwner* thisCode = nullptr;

/// The part of a callback that lives in the runtime, and so stays valid after the module that made it has gone.
class CallbackSlot
{
public:
    struct Body
    {
        virtual ~Body() = default;
    };

    static std::shared_ptr<CallbackSlot> create(std::unique_ptr<Body> body, CodeOwner* owner);
    ~CallbackSlot();

    /// Null once the owner has revoked it.
    Body* body() const { return owner_ && owner_->revoked_ ? nullptr : body_.get(); }
    void reportUncaught(const std::exception& error) const;
    /// What a call of it is charged to; null for the program's own.
    std::shared_ptr<Tally> tally() const { return owner_ ? owner_->tally_ : nullptr; }

private:
    friend class CodeOwner;

    std::unique_ptr<Body> body_;
    CodeOwner* owner_ = nullptr;
};

template <class Signature>
class Callback;

/// A function that is safe to keep across a module's unloading: an empty callback, and one whose module has been
/// unloaded, does nothing and gives a default result. It may be dropped in the middle of its own call.
template <class Result, class... Args>
class Callback<Result(Args...)>
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function)
        : slot_(CallbackSlot::create(std::make_unique<Holder<Function>>(std::move(function)), thisCode))
    {
    }

    explicit operator bool() const { return slot_ && slot_->body(); }
    /// True for copies of one callback.
    bool operator==(const Callback& other) const { return slot_ == other.slot_; }

    Result operator()(Args... args) const
    {
        const std::shared_ptr<CallbackSlot> held = slot_;
        auto* body = held ? static_cast<Invoker*>(held->body()) : nullptr;
        if (!body)
            return Result();
        const Charging charging(held->tally());
        return body->invoke(std::forward<Args>(args)...);
    }

    /// For callers with nobody to throw to: a failure is reported as an uncaught error of the callback's module.
    void callGuarded(Args... args) const
    {
        const Callback held = *this;
        try {
            held(std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            held.slot_->reportUncaught(error);
        }
    }

private:
    struct Invoker : CallbackSlot::Body
    {
        virtual Result invoke(Args... args) = 0;
    };

    template <class Function>
    struct Holder final : Invoker
    {
        explicit Holder(Function f) : function(std::move(f)) {}
        Result invoke(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

        Function function;
    };

    std::shared_ptr<CallbackSlot> slot_;
};

using Action = Callback<void()>;

} // namespace rt
