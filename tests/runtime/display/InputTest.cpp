/*
 * Sends pointer and key input through the stage and checks which nodes hear it and in which order.
 * Boxes of 100 by 100 are placed on the stage or in each other, note records a mark in heard when
 * its listener runs, and listeners holds those registrations for the length of the test. The last
 * test types into a text field instead.
 */
#include "runtime/device/Application.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using rt::PointerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class Input : public testing::Test, public RuntimeHarness
{
protected:
    Input() { startRuntime(); }

    static std::shared_ptr<rt::Container> addBox(rt::Container& parent, const std::string& name, rt::Point at)
    {
        const auto box = parent.add<rt::Container>();
        box->setName(name);
        box->setPosition(at.x, at.y);
        box->add<rt::Shape>(rt::Rect{0, 0, 100, 100}, rt::Color{0, 0});
        return box;
    }
    void note(rt::EventDispatcher& source, std::string_view type, std::string mark, rt::ListenerOptions options = {})
    {
        listeners += source.addEventListener(
            type, [this, mark] { heard.push_back(mark); }, options);
    }
    static std::string targetAt(rt::Point point) { return rt::stage().input().targetAt(point).name(); }

    rt::Subscriptions listeners;
    std::vector<std::string> heard;
};

TEST_F(Input, AnEventIsCapturedThenHeardByPriorityThenBubblesUntilStopped)
{
    const auto outer = addBox(rt::stage(), "outer", {});
    const auto inner = addBox(*outer, "inner", {});
    note(rt::stage(), PointerEvent::CLICK, "stage");
    note(*outer, PointerEvent::CLICK, "outer");
    note(*inner, PointerEvent::CLICK, "inner");
    note(*inner, PointerEvent::CLICK, "urgent", {.priority = 1});
    note(*outer, PointerEvent::CLICK, "capture", {.capture = true});
    click({50, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("capture", "urgent", "inner", "outer", "stage"));

    // Stopping at inner cuts off outer and stage, but inner's own listeners still run, as does the
    // capture that came before.
    auto stopper = inner->addEventListener(PointerEvent::CLICK, [](auto& e) { e.stopPropagation(); }, {.priority = 2});
    click({50, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("capture", "urgent", "inner"));

    // This form also silences the remaining listeners of inner, so just the capture, which ran
    // earlier, is heard.
    stopper =
        inner->addEventListener(PointerEvent::CLICK, [](auto& e) { e.stopImmediatePropagation(); }, {.priority = 2});
    click({50, 50});
    EXPECT_THAT(heard, ElementsAre("capture"));
}

TEST_F(Input, AListenerMayFailDropListenersOrDestroyItsNode)
{
    // A mere reference: the stage holds the box, so removing it from its parent may destroy it
    // while its event is still being dispatched.
    rt::Node& box = *addBox(rt::stage(), "box", {});
    rt::Subscription dropped;
    listeners += box.addEventListener(PointerEvent::DOWN, [&] {
        dropped.cancel();
        note(box, PointerEvent::DOWN, "too late");
        box.removeFromParent();
        throw std::runtime_error("broken");
    });
    dropped = box.addEventListener(PointerEvent::DOWN, [this] { heard.push_back("dropped"); });
    // Registered before the event, so it runs even though the listener before it threw; "too late"
    // joins during the event and stays silent.
    note(box, PointerEvent::DOWN, "next");
    // The box is gone before the release, so press and release share no target and no click
    // follows.
    note(rt::stage(), PointerEvent::CLICK, "click");
    click({50, 50});
    EXPECT_THAT(heard, ElementsAre("next"));
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Input, TheTargetFollowsDepthVisibilityClippingAndPointerFlags)
{
    addBox(rt::stage(), "under", {});
    const auto over = addBox(rt::stage(), "over", {});
    const auto child = addBox(*over, "child", {50, 0});
    EXPECT_EQ(targetAt({10, 10}), "over");
    EXPECT_EQ(targetAt({60, 10}), "child");

    // The child is still hit, but over becomes the target in its place.
    over->setPointerChildren(false);
    EXPECT_EQ(targetAt({60, 10}), "over");
    over->setPointerEnabled(false);
    EXPECT_EQ(targetAt({60, 10}), "under");
    // The node over itself stays disabled: its own area lets the pointer through to under, while
    // its child can be hit again.
    over->setPointerChildren(true);
    EXPECT_EQ(targetAt({10, 10}), "under");
    EXPECT_EQ(targetAt({60, 10}), "child");

    over->setClipRect(rt::Rect{0, 0, 70, 70});
    EXPECT_EQ(targetAt({80, 10}), "under");
    // At scale 0 the child has no area, not even at its own corner.
    child->setScale(0);
    EXPECT_EQ(targetAt({50, 0}), "under");
    child->setScale(1);
    child->setVisible(false);
    EXPECT_EQ(targetAt({60, 10}), "under");
}

TEST_F(Input, AClickNeedsOneTargetAndLeavingIsAlwaysHeard)
{
    const auto box = addBox(rt::stage(), "box", {});
    for (const auto type : {PointerEvent::OVER, PointerEvent::OUT, PointerEvent::CLICK})
        note(*box, type, std::string(type.name));
    note(rt::stage(), PointerEvent::UP, "up");
    press({50, 50});
    // The release falls outside the box, so pointerOut and up are heard but no click.
    release({-20, 50});
    moveTo({50, 50});
    // Removing the box under a resting pointer still has to report pointerOut.
    box->removeFromParent();
    EXPECT_THAT(heard, ElementsAre("pointerOver", "pointerOut", "up", "pointerOver", "pointerOut"));
}

TEST_F(Input, AFieldIsEditedByCharactersAndTheBackKeyReachesTheApplication)
{
    const auto field = rt::stage().add<rt::TextField>(rt::TextFormat{.size = 20}, rt::Rect{0, 0, 300, 30});
    field->setInteraction(rt::TextField::Interaction::Editable);
    field->setText("Zo");
    note(*field, rt::Node::FOCUS_OUT, "out");
    // A click right of the text puts the caret at its end. Left then steps back over the "!", and
    // Backspace removes the é as one character, though it takes two bytes in UTF-8.
    click({290, 10});
    type("ëé!");
    pressKey(rt::Key::Left);
    pressKey(rt::Key::Backspace);
    EXPECT_EQ(field->text(), "Zoë!");

    pressKey(rt::Key::SelectAll);
    pressKey(rt::Key::Cut);
    type("a");
    pressKey(rt::Key::Paste);
    EXPECT_EQ(field->text(), "aZoë!");
    EXPECT_THAT(heard, IsEmpty());

    // Enter ends the editing: the field loses focus, and the x goes nowhere.
    pressKey(rt::Key::Enter);
    type("x");
    EXPECT_EQ(field->text(), "aZoë!");
    EXPECT_THAT(heard, ElementsAre("out"));

    listeners += rt::application().addEventListener(rt::KeyEvent::DOWN, [](auto& event) { event.preventDefault(); });
    EXPECT_FALSE(pressKey(rt::Key::Back));
}

} // namespace
} // namespace test
