#pragma once

#include "runtime/base/Geometry.h"

#include <memory>
#include <string>

namespace rt {

class Stage;

enum class Cursor { Arrow, Hand, Text };

struct WindowOptions
{
    std::string title;
    Size size;
    /// A small tool window of a fixed size, whose closing does not end the application.
    bool utility = false;
};

/// Port: a window on the screen. It tells its stage about its size and its input, and asks the stage to paint.
class Window
{
public:
    virtual ~Window() = default;

    /// Something has changed: the window is to call `Stage::takeDamage` soon, and repaint what that gives.
    virtual void requestRepaint() = 0;
    virtual void resize(Size size) = 0;
    virtual void setCursor(Cursor cursor) = 0;
};

/// Port: the maker of windows.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    virtual std::unique_ptr<Window> openWindow(const WindowOptions& options, Stage& stage) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
};

WindowSystem& windowSystem();

} // namespace rt
