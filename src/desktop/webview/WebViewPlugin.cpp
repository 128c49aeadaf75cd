#include "desktop/ports/PluginWebEngine.h"
#include "desktop/ports/QtUrl.h"
#include "desktop/webview/BrowserView.h"
#include "desktop/webview/EngineStart.h"

#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <algorithm>

namespace desktop {
namespace {

/// The engine ignores a zoom outside these.
constexpr double MIN_ZOOM = 0.25;
constexpr double MAX_ZOOM = 5;

/// The owner's hold on a view. The view belongs to its window, and so may go first.
class QtWebPage final : public rt::WebPage
{
public:
    explicit QtWebPage(BrowserView* view) : view_(view) {}

    ~QtWebPage() override
    {
        if (view_)
            view_->retire();
    }

    void load(const std::string& url) override
    {
        if (view_)
            view_->load(toQUrl(url));
    }

    void place(const rt::Rect& area, double zoom) override
    {
        if (!view_)
            return;
        view_->setGeometry(QRectF(area.x, area.y, area.width, area.height).toRect());
        view_->setZoomFactor(std::clamp(zoom, MIN_ZOOM, MAX_ZOOM));
    }

    void setVisible(bool visible) override
    {
        if (view_)
            view_->setShown(visible);
    }

    std::string title() const override { return view_ ? view_->title().toStdString() : std::string(); }
    std::string location() const override { return view_ ? view_->url().toEncoded().toStdString() : std::string(); }

private:
    QPointer<BrowserView> view_;
};

class QtWebEngine final : public rt::WebEngine
{
public:
    QtWebEngine()
    {
        QWebEngineSettings& settings = *profile_.settings();
        settings.setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        // So that the owner hears of a script's own schemes as well as a link's. The view follows none of them.
        settings.setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    }

    /// No page may outlast the profile, and a retired view may still be waiting for the event loop.
    ~QtWebEngine() override
    {
        for (const QPointer<BrowserView>& view : views_)
            delete view;
    }

    std::unique_ptr<rt::WebPage> createPage(rt::Window& window, rt::WebViewHandlers handlers) override
    {
        std::erase(views_, nullptr);
        views_.emplace_back(new BrowserView(dynamic_cast<QWidget&>(window), profile_, std::move(handlers)));
        return std::make_unique<QtWebPage>(views_.back());
    }

private:
    /// Without a name it is off the record: it leaves nothing on the disk.
    QWebEngineProfile profile_;
    std::vector<QPointer<BrowserView>> views_;
};

} // namespace
} // namespace desktop

rt::WebEngine* mirebloomCreateWebEngine()
{
    desktop::prepareWebEngine();
    return new desktop::QtWebEngine;
}
