#pragma once

#include "host/core/IURLHandler.h"
#include "host/ui/OwnedNode.h"
#include "runtime/display/TextField.h"
#include "runtime/net/WebView.h"

namespace host {

/// The picker's news panel: one web page, whose links open outside it. Until the page has loaded, and if it cannot be,
/// the picker's own art shows in its place.
class WebViewReviews
{
public:
    /// `area` is in the stage's coordinates.
    WebViewReviews(rt::Stage& stage, const rt::Rect& area, IURLHandler& urlHandler, std::string remoteURL);

    void hide();
    void show();

private:
    void onLoaded();
    void onError(const std::string& reason);
    bool onLocationChanging(const std::string& location);

    rt::Stage& stage_;
    IURLHandler& urlHandler_;
    std::string remoteURL_;
    OwnedNode<rt::TextField> txtStatus_;
    rt::WebView webView_;
    bool webViewLoaded_ = false;
    bool failed_ = false;
    bool hidden_ = false;
};

} // namespace host
