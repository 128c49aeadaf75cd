/*
 * Moves the mouse over a button, an editable field and the bare stage, and reads the cursor from
 * the Qt widget behind the stage's window.
 */
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

#include <QWidget>

namespace {

struct StageWidget : testing::Test, test::RuntimeHarness
{
    StageWidget() { startRuntime(); }
};

TEST_F(StageWidget, TheCursorSaysWhatAClickThereWouldDo)
{
    const auto button = rt::stage().add<rt::Container>();
    button->setHandCursor(true);
    button->add<rt::Shape>(rt::Rect{0, 0, 100, 100}, rt::Color{0, 0});
    const auto field = rt::stage().add<rt::TextField>(rt::TextFormat{.size = 20}, rt::Rect{200, 0, 300, 30});
    field->setInteraction(rt::TextField::Interaction::Editable);
    const auto& window = dynamic_cast<const QWidget&>(rt::stage().window());

    // The button comes first and last: the second visit shows that the hand returns after the
    // arrow, and is not just left over from an earlier point.
    const std::pair<rt::Point, Qt::CursorShape> cases[] = {
        {{50, 50}, Qt::PointingHandCursor},
        {{250, 10}, Qt::IBeamCursor},
        {{700, 400}, Qt::ArrowCursor},
        {{50, 50}, Qt::PointingHandCursor},
    };
    for (const auto& [point, shape] : cases) {
        moveTo(point);
        EXPECT_EQ(window.cursor().shape(), shape) << point.x << ", " << point.y;
    }
}

} // namespace
