/*
 * Builds a nearly opaque white sheet the size of the design screen, with a line of text in the
 * middle, and runs the given action on each click.
 */
#include "host/app/ResumeOverlay.h"

#include "host/ui/Screen.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace host {

ResumeOverlay::ResumeOverlay(rt::Action onTap)
{
    constexpr rt::Rect MESSAGE_BOX{0, 0, 150, 100};
    const rt::Size size = designSize();

    setName("resumeOverlay");
    // Added first, so that the text is drawn above it.
    add<rt::Shape>(rt::Rect{0, 0, size.width, size.height}, rt::Color{0xFFFFFF, 0.9});
    const auto tMessage =
        add<rt::TextField>(rt::TextFormat{.font = "Arial", .size = 18, .align = rt::Align::Center}, MESSAGE_BOX);
    tMessage->setText("Tap to resume");
    // On a width of 800 the box starts at (800 - 150) / 2 = 325.
    tMessage->setPosition((size.width - MESSAGE_BOX.width) / 2, size.height / 2 - 10);
    addEventListener(rt::PointerEvent::CLICK, std::move(onTap)).detach();
}

} // namespace host
