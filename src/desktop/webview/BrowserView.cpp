#include "desktop/webview/BrowserView.h"

#include "runtime/base/Console.h"
#include "runtime/net/Url.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>

namespace desktop {
namespace {

/// A page that goes nowhere without leave, and opens no dialog: one would run an event loop inside the application's.
class GuardedPage final : public QWebEnginePage
{
public:
    GuardedPage(QWebEngineProfile& profile, QObject& parent, std::function<bool(const std::string&)> allows)
        : QWebEnginePage(&profile, &parent), allows_(std::move(allows))
    {
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](const QWebEngineNewWindowRequest& request) {
            if (const QUrl url = request.requestedUrl(); mayGoTo(url))
                QMetaObject::invokeMethod(
                    this, [this, url] { load(url); }, Qt::QueuedConnection);
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame)
            return QStringList{"http", "https", "about", "data", "blob"}.contains(url.scheme());
        // A call of `load` counts as typed, but so does its redirect to a scheme that the engine does not know.
        const bool ownLoad = type == NavigationTypeTyped && rt::isWebAddress(url.toEncoded().toStdString());
        return ownLoad || mayGoTo(url);
    }

    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override
    {
        rt::trace("web page: " + message.toStdString());
    }

private:
    /// The owner hears of other schemes too, but the engine must not go on: it would hand them to the desktop
    /// unchecked.
    bool mayGoTo(const QUrl& url) const
    {
        const std::string location = url.toEncoded().toStdString();
        return allows_(location) && rt::isWebAddress(location);
    }

    std::function<bool(const std::string&)> allows_;
};

/// An owner that does not care allows everything; one that fails, nothing.
bool ask(const rt::Callback<bool(const std::string&)>& allowNavigation, const std::string& location)
{
    try {
        return !allowNavigation || allowNavigation(location);
    } catch (const std::exception& error) {
        rt::reportError("A navigation is refused after an error: " + std::string(error.what()));
        return false;
    }
}

} // namespace

BrowserView::BrowserView(QWidget& window, QWebEngineProfile& profile, rt::WebViewHandlers handlers)
    : QWebEngineView(&window), handlers_(std::move(handlers))
{
    hide();
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_NoMousePropagation);
    setPage(new GuardedPage(profile, *this, [this](const auto& to) { return ask(handlers_.allowNavigation, to); }));

    // Queued, because the engine may report inside the owner's own call.
    connect(page(), &QWebEnginePage::loadingChanged, this, &BrowserView::loadChanged, Qt::QueuedConnection);
    connect(
        page(), &QWebEnginePage::renderProcessTerminated, this,
        [this] { handlers_.onError.callGuarded("the page's process has ended"); }, Qt::QueuedConnection);
}

void BrowserView::setShown(bool shown)
{
    if (!shown && hasFocus())
        parentWidget()->setFocus();
    setVisible(shown);
    if (shown)
        setFocus();
}

void BrowserView::retire()
{
    handlers_ = {.allowNavigation = [](const std::string&) { return false; }};
    setShown(false);
    deleteLater();
}

void BrowserView::loadChanged(const QWebEngineLoadingInfo& load)
{
    // A load that was refused, or overtaken by another, counts as stopped and not as failed.
    if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        handlers_.onLoaded.callGuarded();
    else if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus)
        handlers_.onError.callGuarded(load.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain
                                          ? "HTTP status " + std::to_string(load.errorCode())
                                          : load.errorString().toStdString());
}

/// The keys go to a child widget, which the engine replaces when it likes.
void BrowserView::childEvent(QChildEvent* event)
{
    if (event->added())
        event->child()->installEventFilter(this);
    QWebEngineView::childEvent(event);
}

/// Escape goes to the window before the page sees it: the page could keep it, and leave the player no way back.
bool BrowserView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    QCoreApplication::postEvent(parentWidget(), event->clone());
    return true;
}

} // namespace desktop
