#pragma once

#include "host/ui/ICommand.h"
#include "runtime/display/Container.h"

#include <memory>

namespace host {

/// A glossy green button, drawn to fit the label of the command that it runs.
class SimpleButton : public rt::Container
{
public:
    explicit SimpleButton(std::shared_ptr<ICommand> cmd);

    /// It stays on the display, but no longer takes clicks.
    void dispose() { clicks_.cancel(); }

private:
    rt::Subscription clicks_;
};

} // namespace host
