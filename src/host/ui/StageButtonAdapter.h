#pragma once

#include "host/ui/ICommand.h"
#include "runtime/display/Container.h"

#include <memory>

namespace host {

/// Makes a click on a piece of art run a command, and reach nothing else. The binding lasts as long as the art does,
/// so the adapter need not be kept.
class StageButtonAdapter
{
public:
    /// Binds nothing when `button` is null, is no container, or has a click listener already.
    StageButtonAdapter(const std::shared_ptr<rt::Node>& button, std::shared_ptr<ICommand> command);
    /// The same with an `InlineCommand`.
    StageButtonAdapter(const std::shared_ptr<rt::Node>& button, std::string label, rt::Action action);
    ~StageButtonAdapter() { clicks_.detach(); }

    /// Ends the binding and takes the button from its parent.
    void dispose();

private:
    std::shared_ptr<rt::Node> button_;
    rt::Subscription clicks_;
};

} // namespace host
