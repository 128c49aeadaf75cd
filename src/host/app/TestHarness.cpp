/*
 * Builds a second window for testing, with a log on top and a status line and command buttons
 * below it. createConsole() makes both the window and the log field, so it has to run before
 * log().
 */
#include "host/app/TestHarness.h"

#include "host/ui/ButtonLayout.h"

namespace host {

namespace {

constexpr rt::Size WINDOW_SIZE{600, 800};
// Ends at 10 + 570 = 580, where the controls begin. With their height of 120 they reach to 700,
// inside the window's 800.
constexpr rt::Rect LOG_AREA{10, 10, 570, 570};
constexpr rt::Size CONTROLS_SIZE{1024, 120};
constexpr double BUTTON_PADDING = 4;

const rt::TextFormat INFO_FORMAT{.font = "Arial", .size = 16, .color = {0x000000}, .bold = true};
const rt::TextFormat ERROR_FORMAT{.font = "Arial", .size = 16, .color = {0xFF0000}, .bold = true};

std::shared_ptr<rt::TextField> makeLogField()
{
    auto field = std::make_shared<rt::TextField>(rt::TextFormat{.font = "Arial", .size = 10},
                                                 rt::Rect{0, 0, LOG_AREA.width, LOG_AREA.height});
    field->setName("txtConsole");
    field->setPosition(LOG_AREA.x, LOG_AREA.y);
    field->setBoxStyle({.strokeWidth = 1});
    field->setWordWrap(true);
    field->setScrolling();
    field->setText("[Sandbox Start]");
    return field;
}

std::shared_ptr<rt::Container> makeControls(const std::vector<std::shared_ptr<ICommand>>& commands)
{
    auto uiContainer = std::make_shared<rt::Container>();
    const auto txtStatus = uiContainer->add<rt::TextField>(INFO_FORMAT);
    txtStatus->setText("Ready");
    // Measured after the text is set and before setBox, which fixes the height at this value.
    const double statusHeight = txtStatus->height();
    txtStatus->setBox(rt::Rect{0, 0, CONTROLS_SIZE.width, statusHeight});

    ButtonLayout row({0, statusHeight, CONTROLS_SIZE.width, CONTROLS_SIZE.height - statusHeight}, BUTTON_PADDING);
    for (const auto& command : commands)
        row.addButton(std::make_shared<SimpleButton>(command));
    row.attach(*uiContainer);
    // Comes last, when all buttons are in the row and the row is attached.
    row.layout();
    uiContainer->setPosition(0, LOG_AREA.bottom());
    return uiContainer;
}

} // namespace

void TestHarness::createConsole(const std::vector<std::shared_ptr<ICommand>>& commands)
{
    txtConsole_ = makeLogField();
    winConsole_ = std::make_shared<rt::Stage>(rt::WindowOptions{"Test console", WINDOW_SIZE, true},
                                              rt::ScaleMode::NoScale, rt::Color{0xFFFFFF});
    winConsole_->addChild(makeControls(commands));
    winConsole_->addChild(txtConsole_);
}

void TestHarness::log(const std::string& msg, int level)
{
    // No format means the field's own small print. A negative level counts as an error too.
    txtConsole_->appendText("\n" + msg, level == 0 ? std::nullopt : std::optional(ERROR_FORMAT));
}

} // namespace host
