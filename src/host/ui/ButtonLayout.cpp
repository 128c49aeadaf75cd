/*
 * Collects buttons, adds them to a parent and places them in three separate steps, with the widths
 * read afresh at each layout().
 */
#include "host/ui/ButtonLayout.h"

namespace host {

std::size_t ButtonLayout::addButton(std::shared_ptr<SimpleButton> button)
{
    buttons_.push_back(std::move(button));
    return buttons_.size();
}

void ButtonLayout::attach(rt::Container& parent) const
{
    for (const auto& button : buttons_)
        parent.addChild(button);
}

void ButtonLayout::layout() const
{
    double x = rect_.x;
    for (const auto& button : buttons_) {
        button->setPosition(x + padding_, rect_.y + padding_);
        // From x 0 with padding 10, widths 50 and 30 put the buttons at 10 and 70.
        x += padding_ + button->width();
    }
}

} // namespace host
