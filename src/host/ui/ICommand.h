#pragma once

#include "runtime/events/Callback.h"

#include <functional>
#include <string>

namespace host {

/// A labelled action that can be handed around and run later.
class ICommand
{
public:
    virtual ~ICommand() = default;
    virtual std::string getLabel() const = 0;
    virtual void execute() = 0;
};

/// A command made of a function and its arguments. One that is to follow a variable is given by `std::ref`.
class InlineCommand final : public ICommand
{
public:
    template <class Function, class... Args>
    InlineCommand(std::string label, Function fnCallback, Args... args)
        : label_(std::move(label)), fnCallback_(std::bind_front(std::move(fnCallback), std::move(args)...))
    {
    }

    std::string getLabel() const override { return label_; }
    void execute() override { fnCallback_(); }

private:
    std::string label_;
    rt::Action fnCallback_;
};

} // namespace host
