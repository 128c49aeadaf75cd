#pragma once

#include "host/ui/ICommand.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <memory>
#include <vector>

namespace host {

/// The test console of the desktop context: a window of its own with a log and a row of buttons.
class TestHarness
{
public:
    /// Opens the window, with one button for each command.
    void createConsole(const std::vector<std::shared_ptr<ICommand>>& commands);
    /// Any level but 0 is shown as an error.
    void log(const std::string& msg, int level = 0);
    /// The console stays open for as long as the application runs.
    void dispose() {}

private:
    std::shared_ptr<rt::TextField> txtConsole_;
    std::shared_ptr<rt::Stage> winConsole_;
};

} // namespace host
