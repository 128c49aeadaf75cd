/*
 * Checks timers, delays, frames and tweens against the harness's clock, which moves just as far as
 * a test advances it. Callbacks made by `mark` note the time in milliseconds, so one list shows
 * both what ran and when.
 */
#include "runtime/display/Container.h"
#include "runtime/time/Timer.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

class Time : public testing::Test, public RuntimeHarness
{
protected:
    Time() { startRuntime(); }

    rt::Action mark()
    {
        return [this] { marks.push_back(rt::clock().now().count()); };
    }

    std::vector<long> marks;
};

TEST_F(Time, TimersRestartRepeatAndEndWithTheirOwner)
{
    rt::Timer once;
    once.start(100ms, mark());
    advance(60ms);
    // Starting again drops the first deadline: it ends at 60 + 100 = 160 ms. The repeating timer
    // also begins at 60 ms, hence 310 and 560.
    once.start(100ms, mark());
    auto repeating = std::make_unique<rt::Timer>();
    repeating->repeat(250ms, [&, note = mark()] {
        note();
        if (marks.size() == 3)
            repeating.reset();
    });
    advance(5s);
    EXPECT_THAT(marks, ElementsAre(160, 310, 560));
    EXPECT_FALSE(once.running());
}

TEST_F(Time, AtFrameRateZeroFramesAndTweensStandStillWhileDelaysGoOn)
{
    int frames = 0;
    const rt::Subscription counter = rt::scheduler().onFrame([&] { ++frames; });
    rt::Container node;
    node.tween({.seconds = 2, .x = 100, .onComplete = mark()});
    advance(1s);
    EXPECT_EQ(frames, 30);
    // Half the time has passed, and the default ease has covered three quarters of the way.
    EXPECT_EQ(node.x(), 75);

    rt::scheduler().setFrameRate(0);
    const rt::Subscription delay = rt::scheduler().after(500ms, mark());
    advance(10s);
    EXPECT_EQ(frames, 30);

    rt::scheduler().setFrameRate(30);
    advance(2s);
    EXPECT_EQ(node.x(), 100);
    // The tween had one second left at 1000 ms, stood still for ten, and so ends at 12000.
    EXPECT_THAT(marks, ElementsAre(1500, 12000));
}

TEST_F(Time, ATweenReplacesOrJoinsOthersAndMayDestroyItsNode)
{
    auto node = std::make_shared<rt::Container>();
    node->tween({.seconds = 1, .x = 100, .onComplete = mark()});
    // This replaces the first tween before it has moved, so x stays 0 and its mark is not made.
    node->tween({.seconds = 1, .delay = 1, .y = 100});
    node->addTween({.seconds = 1, .delay = 2, .alpha = 0, .onComplete = [&] { node.reset(); }});
    advance(500ms);
    node->setY(60);
    advance(1s);
    EXPECT_EQ(node->x(), 0);
    EXPECT_EQ(node->y(), 90) << "it starts from the value at the end of its delay";
    advance(2s);
    EXPECT_FALSE(node);
    EXPECT_THAT(marks, testing::IsEmpty());
}

TEST(Easing, FollowsPennersCurves)
{
    EXPECT_NEAR(eased(rt::Ease::BackOut, 0.5), 1.0876975, 1e-6);
    // Elastic curves swing around the end value: 1 + 0.5 × sin 30° = 1.25 here, and 1 − 0.125 =
    // 0.875 next.
    EXPECT_NEAR(eased(rt::Ease::ElasticOut, 0.1), 1.25, 1e-6);
    EXPECT_NEAR(eased(rt::Ease::ElasticOut, 0.3), 0.875, 1e-6);
}

} // namespace
} // namespace test
