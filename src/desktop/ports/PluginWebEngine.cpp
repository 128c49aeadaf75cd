#include "desktop/ports/PluginWebEngine.h"

#include "desktop/ports/Plugin.h"
#include "runtime/base/Console.h"
#include "runtime/time/Scheduler.h"

#include <QScopeGuard>
#include <QString>

namespace desktop {
namespace {

/// Stands in where there is no engine.
class FailingPage final : public rt::WebPage
{
public:
    FailingPage(rt::WebViewHandlers handlers, std::string reason)
        : handlers_(std::move(handlers)), reason_(std::move(reason))
    {
    }

    void load(const std::string&) override
    {
        failure_ = rt::scheduler().after(
            rt::Milliseconds(0), [onError = handlers_.onError, reason = reason_] { onError.callGuarded(reason); });
    }

    void place(const rt::Rect&, double) override {}
    void setVisible(bool) override {}
    std::string title() const override { return {}; }
    std::string location() const override { return {}; }

private:
    rt::WebViewHandlers handlers_;
    std::string reason_;
    rt::Subscription failure_;
};

/// Started this late, the engine works, but writes a screenful of advice for developers.
void showOnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

std::unique_ptr<rt::WebEngine> startPlugin(const std::filesystem::path& file)
{
    const QtMessageHandler usual = qInstallMessageHandler(showOnlyFailures);
    const auto restore = qScopeGuard([usual] { qInstallMessageHandler(usual); });

    const auto create =
        reinterpret_cast<decltype(&mirebloomCreateWebEngine)>(pluginEntry(file, "mirebloomCreateWebEngine"));
    return std::unique_ptr<rt::WebEngine>(create());
}

} // namespace

std::unique_ptr<rt::WebPage> PluginWebEngine::createPage(rt::Window& window, rt::WebViewHandlers handlers)
{
    try {
        if (!engine_)
            engine_ = startPlugin(folder_ / "libmirebloom-webview.so");
    } catch (const std::runtime_error& error) {
        const std::string reason = "The web view cannot start: " + std::string(error.what());
        rt::reportError(reason);
        return std::make_unique<FailingPage>(std::move(handlers), reason);
    }
    return engine_->createPage(window, std::move(handlers));
}

} // namespace desktop

#ifdef __SANITIZE_ADDRESS__
// Other people's faults, excused here so that it holds in every program on these ports. The browser engine deletes an
// object through a base without a virtual destructor (in our code a compiler warning stops that), and it never frees
// some of its tables, among them its font configuration.
// The D-Bus library, on a thread of Qt's, loses its buffers when it finds no bus to connect to. And GCC 12's
// sanitizer guesses the extent of a plug-in's thread-local block from its address; one guess in some hundred is wrong,
// and crashes the leak check.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
