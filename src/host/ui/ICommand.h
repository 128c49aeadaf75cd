#pragma once

#include "runtime/events/Callback.h"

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

/// A command made of a function, which captures whatever arguments it needs.
class InlineCommand final : public ICommand
{
public:
    InlineCommand(std::string label, rt::Action fnCallback)
        : label_(std::move(label)), fnCallback_(std::move(fnCallback))
    {
    }

    std::string getLabel() const override { return label_; }
    void execute() override { fnCallback_(); }

private:
    std::string label_;
    rt::Action fnCallback_;
};

} // namespace host
