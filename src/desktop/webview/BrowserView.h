#pragma once

#include "runtime/net/WebView.h"

#include <QWebEngineView>

class QWebEngineLoadingInfo;
class QWebEngineProfile;

namespace desktop {

/// A child widget that shows one page over a window, and tells its owner how the page fares.
class BrowserView final : public QWebEngineView
{
public:
    BrowserView(QWidget& window, QWebEngineProfile& profile, rt::WebViewHandlers handlers);

    void setShown(bool shown);
    /// Falls silent at once and goes later, since the engine may be on the stack.
    void retire();

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadChanged(const QWebEngineLoadingInfo& load);

    rt::WebViewHandlers handlers_;
};

} // namespace desktop
