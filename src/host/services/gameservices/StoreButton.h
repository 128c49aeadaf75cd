#pragma once

#include "host/services/MenuButton.h"
#include "runtime/display/TextField.h"

namespace host {

/// The button of a rewards service, with a count in its lower right corner.
class StoreButton : public MenuButton
{
public:
    StoreButton(const std::string& picture, rt::Action onTap)
        : MenuButton(picture, std::move(onTap)),
          count_(node().add<rt::TextField>(
              rt::TextFormat{.font = "Cooper Black", .size = 20, .color = {0xFFFFFF}, .align = rt::Align::Center},
              rt::Rect{0, 0, 40, 30}))
    {
        count_->setName("count");
        count_->setPosition(65, 70);
    }

    void setCount(std::string_view count) { count_->setText(count); }

private:
    std::shared_ptr<rt::TextField> count_;
};

} // namespace host
