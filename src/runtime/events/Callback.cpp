#include "runtime/events/Callback.h"

#include "runtime/base/Console.h"

#include <string>

namespace rt {

CodeOwner::CodeOwner(std::function<void(const std::exception&)> onUncaughtError)
    : onUncaughtError_(std::move(onUncaughtError))
{
}

CodeOwner::~CodeOwner()
{
    release();
}

void CodeOwner::release()
{
    revoke();
    // One at a time, because destroying a body may destroy other slots.
    while (!slots_.empty()) {
        CallbackSlot* slot = slots_.extract(slots_.begin()).value();
        slot->owner_ = nullptr;
        const auto body = std::move(slot->body_);
    }
}

std::shared_ptr<CallbackSlot> CallbackSlot::create(std::unique_ptr<Body> body, CodeOwner* owner)
{
    auto slot = std::make_shared<CallbackSlot>();
    slot->body_ = std::move(body);
    slot->owner_ = owner;
    if (owner)
        owner->slots_.insert(slot.get());
    return slot;
}

CallbackSlot::~CallbackSlot()
{
    if (owner_)
        owner_->slots_.erase(this);
}

void CallbackSlot::reportUncaught(const std::exception& error) const
{
    if (owner_ && !owner_->revoked_)
        owner_->onUncaughtError_(error);
    else
        reportError(std::string("uncaught error: ") + error.what());
}

} // namespace rt
