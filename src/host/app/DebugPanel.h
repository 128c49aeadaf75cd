#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"

namespace host {

/// The debug log on the screen. A tap moves on through it, and hides it at its end.
class DebugPanel : public rt::Container
{
public:
    DebugPanel();

    /// Also shows the panel again.
    void addLine(const std::string& line);

private:
    void hideText();

    std::shared_ptr<rt::TextField> tField_;
};

} // namespace host
