/*
 * Checks that the application reports changes of its state and filters the links it passes on,
 * with the harness recording the exit status, the opened links and the errors.
 */
#include "runtime/device/Application.h"
#include "runtime/device/System.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

struct Application : Test, test::RuntimeHarness
{
    Application() { startRuntime(); }
};

TEST_F(Application, ReportsEachChangeOfItsLifeOnce)
{
    rt::Application& app = rt::application();
    std::vector<std::string> heard;
    rt::Subscriptions listeners;
    for (const auto type : {app.ACTIVATE, app.DEACTIVATE, app.EXITING})
        listeners += app.addEventListener(type, [&heard](const rt::Event& event) { heard.push_back(event.type()); });
    // Asking to exit while the exit is being announced must neither announce it again nor replace
    // status 3 with 9.
    listeners += app.addEventListener(app.EXITING, [&app] { app.exit(9); });

    // The application starts active, so the first true and the second false are no changes.
    for (const bool active : {true, false, false, true})
        app.setActive(active);
    app.exit(3);

    EXPECT_THAT(heard, ElementsAre("deactivate", "activate", "exiting"));
    EXPECT_EQ(exitStatus, 3);
}

TEST_F(Application, OpensNoLinkThatCouldBeALocalFileOrAnOption)
{
    // A slash before the colon, as in a/b:c, or a leading dash or blank rules a link out, and file
    // is refused in capitals too.
    const std::vector<std::string> refused{"",     "file:///etc/passwd", "FILE:/x", " file:/x", "/bin/sh", "a/b:c",
                                           "--x:y"};
    const std::vector<std::string> opened{"https://games.example/a b", "mailto:a@example.com", "x-store+1://app"};
    for (const std::string& link : refused)
        EXPECT_FALSE(rt::openLink(link)) << link;
    for (const std::string& link : opened)
        EXPECT_TRUE(rt::openLink(link)) << link;

    EXPECT_EQ(openedLinks, opened);
    EXPECT_THAT(errors, SizeIs(refused.size()));
}

} // namespace
