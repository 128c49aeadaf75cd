/*
 * Collects log lines in one text field, showing itself with each new line and dropping the oldest
 * text at each tap.
 */
#include "host/app/DebugPanel.h"

#include "runtime/base/Text.h"
#include "runtime/display/InputEvents.h"

namespace host {

namespace {

constexpr std::size_t CHARACTERS_PER_TAP = 500;

} // namespace

DebugPanel::DebugPanel() : tField_(add<rt::TextField>(rt::TextFormat{.color = {0xFF0000}}, rt::Rect{0, 0, 600, 600}))
{
    tField_->setName("tField");
    tField_->setWordWrap(true);
    tField_->setBoxStyle({.fill = {{0, {0xFFFFFF}}}});
    addEventListener(rt::PointerEvent::CLICK, [this] { hideText(); }).detach();
}

void DebugPanel::addLine(const std::string& line)
{
    tField_->appendText(line + "\n");
    setVisible(true);
}

void DebugPanel::hideText()
{
    const std::string all = tField_->text();
    // Removes from the front, so the oldest lines go first. A text of 1200 characters shrinks to
    // 700, then to 200, and the third tap leaves nothing and hides the panel.
    const std::string rest = all.substr(rt::characterOffset(all, CHARACTERS_PER_TAP));
    tField_->setText(rest);
    setVisible(!rest.empty());
}

} // namespace host
