/*
 * Gives the runtime its windows and the clipboard through Qt, keeping no state of its own.
 */
#pragma once

#include "runtime/display/Window.h"

namespace desktop {

class QtWindowSystem : public rt::WindowSystem
{
public:
    std::unique_ptr<rt::Window> openWindow(const rt::WindowOptions& options, rt::Stage& stage) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
};

} // namespace desktop
