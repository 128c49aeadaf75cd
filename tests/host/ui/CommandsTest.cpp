/*
 * Exercises the host's buttons on a launched stage: binding a click handler to a node, disposing
 * of it, laying drawn buttons out in a row, and scaling a scene to the window. Handlers record or
 * count what they hear, so a test shows both that the right one ran and that others did not.
 */
#include "host/ui/ButtonLayout.h"
#include "host/ui/Screen.h"
#include "host/ui/StageButtonAdapter.h"
#include "runtime/display/Shape.h"
#include "support/HostTest.h"

namespace test {

namespace {

using namespace testing;
using Ui = HostTest;

TEST_F(Ui, TheFirstBindingWinsAndItsClickReachesNothingElse)
{
    launch();
    const auto page = rt::stage().add<rt::Container>();
    const auto button = page->add<rt::Container>();
    const auto art = button->add<rt::Shape>(rt::Rect{200, 200, 50, 50}, rt::Color{});
    Lines heard;

    // A shape is no container, so this handler stays silent.
    host::StageButtonAdapter(art, "no container", [&] { heard.push_back("art"); });
    host::StageButtonAdapter(nullptr, "nothing", [] {}).dispose();
    host::StageButtonAdapter(button, "first", [&] { heard.push_back("first"); });
    // Disposing of a binding that came second must leave the first one and its button in place.
    host::StageButtonAdapter(button, "second", [&] { heard.push_back("second"); }).dispose();
    const auto later = button->addEventListener(rt::PointerEvent::CLICK, [&] { heard.push_back("later"); });
    const auto above = page->addEventListener(rt::PointerEvent::CLICK, [&] { heard.push_back("page"); });

    click(*button);
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Ui, DisposingOfABindingTakesItsButtonAway)
{
    launch();
    const auto button = rt::stage().add<rt::Container>();
    host::StageButtonAdapter(button, "any", [] {}).dispose();
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_FALSE(button->hasEventListener(rt::PointerEvent::CLICK));
}

TEST_F(Ui, DrawnButtonsRunOnInOneRow)
{
    launch();
    int clicks = 0;
    const auto command = std::make_shared<host::InlineCommand>(
        "A long label", [](int& count) { ++count; }, std::ref(clicks));
    const auto first = std::make_shared<host::SimpleButton>(command);
    const auto second = std::make_shared<host::SimpleButton>(command);
    host::ButtonLayout row({10, 100, 20, 20}, 4);
    row.addButton(first);
    EXPECT_EQ(row.addButton(second), 2u);
    row.attach(rt::stage());
    row.layout();

    // 10 + 4 of padding gives 14; the second button starts after the first one's width and another
    // 4, although the row is just 20 wide.
    EXPECT_EQ(first->x(), 14);
    EXPECT_DOUBLE_EQ(second->x(), 18 + first->width());
    EXPECT_EQ(second->y(), 104);
    first->dispose();
    click(*first);
    click(*second);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, ScenesScaleThemselvesOnlyWhenForcedTo)
{
    build.aspectRatio = "portrait";
    // A portrait design is 600 by 1024, so a window of 1200 by 512 gives 1200 / 600 = 2 and 512 /
    // 1024 = 0.5 when scaling is forced.
    for (const auto& [mode, scale] : {std::pair{"noScale", rt::Point{1, 1}}, {"noScaleForced", {2, 0.5}}}) {
        start({{"stg", mode}});
        resizeWindow({1200, 512});
        rt::Container scene;
        host::scaleOverlayToStage(scene);
        EXPECT_EQ((rt::Point{scene.scaleX(), scene.scaleY()}), scale) << mode;
    }
}

} // namespace

} // namespace test
