#include "runtime/device/Application.h"
#include "support/AppHarness.h"

#include <gmock/gmock.h>

namespace test {

namespace {

using namespace testing;

struct Startup : Test, AppHarness
{
    Startup() { useTestGame(); }
};

TEST_F(Startup, GoesFromLoadingToAConnectedGame)
{
    launch();
    advance(999ms);
    EXPECT_THAT(shownTexts(), ElementsAre("Loading..."));
    EXPECT_EQ(application().controller(), nullptr);

    advance(1ms);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_TRUE(isShown("quitBtn"));
    EXPECT_THAT(commands, ElementsAre("qfLog", "qfGameReady"));
    EXPECT_THAT(statistics(), ElementsAre("1", "36:unknown", "8"));
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace

} // namespace test
