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

private:
    void loadChanged(const QWebEngineLoadingInfo& load);
    void passEscapeOn();

    rt::WebViewHandlers handlers_;
};

} // namespace desktop
