#pragma once

#include "host/ui/SimpleButton.h"

#include <vector>

namespace host {

/// Puts buttons in one row from the top left of a rectangle. The row neither wraps nor clips.
class ButtonLayout
{
public:
    ButtonLayout(const rt::Rect& rect, double padding) : rect_(rect), padding_(padding) {}

    /// Gives the new number of buttons.
    std::size_t addButton(std::shared_ptr<SimpleButton> button);
    void attach(rt::Container& parent) const;
    void layout() const;

private:
    std::vector<std::shared_ptr<SimpleButton>> buttons_;
    rt::Rect rect_;
    double padding_;
};

} // namespace host
