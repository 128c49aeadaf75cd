/*
 * Adds a centred text label to a menu button, as the badge of a rewards service. The label is a
 * child of the button's node and is also held here, so `setCount` can change it later.
 */
#pragma once

#include "host/services/MenuButton.h"
#include "runtime/display/TextField.h"

namespace host {

/// The button of a rewards service, with a count on its badge.
class StoreButton : public MenuButton
{
public:
    // The base is built first, so `node()` is ready to take the label.
    StoreButton(const std::string& picture, rt::Action onTap)
        : MenuButton(picture, FIRST_PICTURE_Y, std::move(onTap)),
          count_(node().add<rt::TextField>(
              rt::TextFormat{.font = "Cooper Black", .size = 20, .color = {0xFFFFFF}, .align = rt::Align::Center},
              rt::Rect{0, 0, 40, 48}))
    {
        count_->setName("count");
        count_->setPosition(65, 70);
        count_->setVerticalAlign(rt::VerticalAlign::Middle);
        // Keeps the label from taking taps meant for the button.
        count_->setPointerEnabled(false);
    }

    void setCount(std::string_view count) { count_->setText(count); }

private:
    std::shared_ptr<rt::TextField> count_;
};

} // namespace host
