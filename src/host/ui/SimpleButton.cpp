/*
 * Builds a button from its command: the label is measured first, the box is drawn around it, and a
 * click runs the command.
 */
#include "host/ui/SimpleButton.h"

#include "runtime/display/InputEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace host {

namespace {

std::shared_ptr<rt::TextField> makeLabel(const std::string& text, rt::Color color)
{
    auto label = std::make_shared<rt::TextField>(rt::TextFormat{.font = "Arial", .size = 20, .color = color});
    label->setText(text);
    // The text lets the pointer through, so it does not take clicks meant for the button.
    label->setPointerEnabled(false);
    return label;
}

} // namespace

SimpleButton::SimpleButton(std::shared_ptr<ICommand> cmd)
{
    const auto shadow = makeLabel(cmd->getLabel(), {0x333333});
    const auto label = makeLabel(cmd->getLabel(), {0xFFFFFF});
    const double textWidth = label->width();
    const double textHeight = label->height();

    // Text of 100 x 20 gets a box of 120 x 24 with radius 8, the label at 10, 2 and its shadow at
    // 8, 4. Box, shadow and label are added in that order, so that each lies over the one before.
    add<rt::Shape>(rt::Rect{0, 0, 1.2 * textWidth, 1.2 * textHeight},
                   rt::BoxStyle{.fill = {{0, {0x9BDB6E}}, {0.52, {0x5DB53A}}, {0.54, {0x3C9A1E}}, {1, {0x22690F}}},
                                .radius = 0.4 * textHeight,
                                .stroke = {0x16480A},
                                .strokeWidth = 2});
    label->setPosition(textWidth / 10, textHeight / 10);
    shadow->setPosition(label->x() - 2, label->y() + 2);
    addChild(shadow);
    addChild(label);

    setName(cmd->getLabel());
    setHandCursor(true);
    // The listener takes over the pointer, so this must stay the last use of cmd.
    clicks_ = addEventListener(rt::PointerEvent::CLICK, [cmd = std::move(cmd)] { cmd->execute(); });
}

} // namespace host
