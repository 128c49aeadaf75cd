/*
 * Runs web views in the stage's window against a server on the loopback interface. A test sets up
 * replies with serve() or respond(), opens a page, and waits for the handlers to add their reports
 * to one list, whose content and order are then compared. Since replies and reports arrive through
 * the event loop, each expectation on them follows a waitUntil().
 */
#include "desktop/ports/PluginWebEngine.h"
#include "runtime/device/Application.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <dlfcn.h>

namespace {

using namespace testing;

struct WebView : Test, test::RuntimeHarness
{
    WebView() { startRuntime(); }

    /// They record what they hear, and allow only addresses with "allowed" in them.
    rt::WebViewHandlers handlers()
    {
        return {.onLoaded = [this] { heard.push_back("loaded " + view->title()); },
                .onError = [this](const std::string& reason) { heard.push_back("error " + reason); },
                .allowNavigation =
                    [this](const std::string& location) {
                        heard.push_back("asked " + location);
                        // The view is destroyed inside its own callback, the hardest moment for
                        // the engine to lose it. The answer for this address is a refusal, as it
                        // lacks "allowed".
                        if (location == "wrapper://close/")
                            view.reset();
                        return location.find("allowed") != std::string::npos;
                    }};
    }

    void serve(const std::string& name, const std::string& html = {}, int status = 200)
    {
        server.respond(name, {"<title>" + name + "</title>" + html, status, "text/html"});
    }

    /// Loads a page into a new view, and waits until the owner has heard that many things.
    void open(const std::string& url, std::size_t reports = 1)
    {
        heard.clear();
        view.emplace(rt::stage(), rt::Rect{100, 50, 400, 300}, handlers());
        view->load(url);
        // No handler may run inside load(): an owner hears of even an immediate failure only
        // later.
        EXPECT_THAT(heard, IsEmpty());
        waitUntil([&] { return heard.size() >= reports; });
    }

    static QWidget& window() { return dynamic_cast<QWidget&>(rt::stage().window()); }
    // Magenta is the background of the served page, so the pixel tells the page from the stage
    // around or beneath it.
    static bool pageCovers(int x, int y) { return window().grab().toImage().pixelColor(x, y) == Qt::magenta; }

    test::LoopbackServer server;
    std::vector<std::string> heard;
    std::optional<rt::WebView> view;
};

TEST_F(WebView, TheEngineIsLoadedOnlyForAPageAndMayFailToStart)
{
    // This style runs the check in a new process, where no other test has loaded the engine.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto tryWithoutEngine = [this] {
        // An address that is no web page must fail before the engine is needed.
        open("/no/server");
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so null means
        // that it has stayed out.
        const bool stayedOut = !dlopen("libQt6WebEngineCore.so.6", RTLD_LAZY | RTLD_NOLOAD);
        setenv("QTWEBENGINEPROCESS_PATH", "/missing/helper", 1);
        open(server.url());
        // EXPECT_EXIT matches its pattern against the error stream, so the result has to be
        // written there.
        std::cerr << (stayedOut ? "stayed out, then " : "loaded early, then ") << heard.at(0);
        // _Exit() runs no destructors, so the child removes its data folder itself.
        std::filesystem::remove_all(dataHome());
        std::_Exit(0);
    };
    EXPECT_EXIT(tryWithoutEngine(), ExitedWithCode(0), "stayed out, then error .*/missing/helper is missing");
}

TEST_F(WebView, WithoutThePluginTheOwnerGetsALoadError)
{
    // The data folder holds no plugin. A page is created all the same, and the failure comes
    // through its error handler after load() has returned.
    desktop::PluginWebEngine engine(dataHome());
    const auto page = engine.createPage(rt::stage().window(), handlers());

    page->load(server.url());
    EXPECT_THAT(heard, IsEmpty());
    waitUntil([&] { return !heard.empty(); });

    EXPECT_THAT(heard, ElementsAre(StartsWith("error The web view cannot start")));
}

TEST_F(WebView, ShowsAPageOverItsViewportAndFollowsTheWindow)
{
    serve("games", "<body bgcolor=magenta>");
    // A native window that is made anew gets another id, so comparing ids at the end shows that
    // the page was embedded without replacing the window.
    const WId nativeWindow = window().winId();

    open(server.url("games"));
    EXPECT_THAT(heard, ElementsAre("loaded games"));
    EXPECT_EQ(view->location(), server.url("games"));
    // The page has loaded, but a view stays hidden until it is told to show.
    EXPECT_FALSE(pageCovers(300, 200));

    view->setVisible(true);
    // The viewport starts at (100, 50) and is 400 by 300, so its last pixel is (499, 349).
    waitUntil([] { return pageCovers(100, 50) && pageCovers(499, 349); });
    EXPECT_FALSE(pageCovers(500, 350));

    resizeWindow({2048, 1200});
    // The stage is now drawn at twice the size: the viewport runs from (200, 100) to just before 2
    // * 500 = 1000 and 2 * 350 = 700.
    waitUntil([] { return pageCovers(200, 100) && pageCovers(999, 699); });
    EXPECT_FALSE(pageCovers(199, 99));
    EXPECT_EQ(window().winId(), nativeWindow);

    view.reset();
    EXPECT_FALSE(pageCovers(300, 200));
}

TEST_F(WebView, TheOwnerDecidesWhereThePageMayGoAndMayCloseItThere)
{
    // Each step waits for a reply, which the test holds back until the owner has heard of the step before.
    server.respond("step", {.held = true});
    serve("games", R"(<iframe src=frame></iframe><a id=link href=popup target=_blank></a><script>
        onload = async () => {
            for (const go of [() => location = "refused", () => link.click(), () => location = "allowed"])
                await fetch("step").then(go);
        }</script>)");
    serve("allowed", "<script>fetch('step').then(() => location = 'wrapper://close/')</script>");

    open(server.url("games"));
    std::size_t steps = 0;
    // The totals grow by one for the refused address, one for the popup, two for the allowed page,
    // which is asked about and then loaded, and one for the closing address. A refusal leaves the
    // page running, or its script could not take the next step.
    for (const std::size_t reports : {2, 3, 5, 6}) {
        ++steps;
        waitUntil([&] { return server.requests("step").size() == steps; });
        server.release();
        waitUntil([&] { return heard.size() >= reports; });
    }

    EXPECT_THAT(heard, ElementsAre("loaded games", "asked " + server.url("refused"), "asked " + server.url("popup"),
                                   "asked " + server.url("allowed"), "loaded allowed", "asked wrapper://close/"));
    // The inner frame is fetched although the owner was not asked: only moves of the whole page
    // and new windows are.
    EXPECT_THAT(server.requests("frame"), SizeIs(1));
    EXPECT_THAT(server.requests("refused"), IsEmpty());
    EXPECT_THAT(server.requests("popup"), IsEmpty());
}

TEST_F(WebView, ARedirectIsAskedAboutAndItsRefusalIsNoError)
{
    server.respond("games", {.status = 302, .headers = {{"Location", "/allowed"}}});
    server.respond("allowed", {.status = 302, .headers = {{"Location", "market://details?id=a%20b"}}});
    serve("next");

    open(server.url("games"), 2);
    // The next load also serves as the end mark: an error from the refusal would stand in the list
    // ahead of "loaded next".
    view->load(server.url("next"));
    waitUntil([&] { return heard.size() >= 3; });

    EXPECT_THAT(heard, ElementsAre("asked " + server.url("allowed"), "asked market://details?id=a%20b", "loaded next"));
}

TEST_F(WebView, AnErrorStatusAndADeadServerAreLoadErrors)
{
    serve("broken", "A page that says sorry", 503);
    open(server.url("broken"));
    EXPECT_THAT(heard, ElementsAre("error HTTP status 503"));

    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
    const std::string nobody = test::LoopbackServer().url();
    open(nobody);
    EXPECT_THAT(heard, ElementsAre(StartsWith("error ")));
}

TEST_F(WebView, APageCannotKeepTheBackKeyFromTheStage)
{
    serve("games", "<input autofocus><script>onkeydown = event => event.preventDefault()</script>");
    open(server.url("games"));
    view->setVisible(true);
    window().activateWindow();
    // The focus must be in a child of the window. With the focus on the window itself, the key
    // would reach the stage without passing the page.
    waitUntil([] { return window().isAncestorOf(QApplication::focusWidget()) && !window().hasFocus(); });
    std::vector<rt::Key> keys;
    const auto listener = rt::stage().addEventListener(
        rt::KeyEvent::DOWN, [&keys](const rt::KeyEvent& event) { keys.push_back(event.key); });

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    waitUntil([&keys] { return !keys.empty(); });

    EXPECT_THAT(keys, ElementsAre(rt::Key::Back));
    EXPECT_TRUE(rt::application().active());
}

} // namespace
