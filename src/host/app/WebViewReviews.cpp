/*
 * Lays a web view over the picker and a status text beneath it in the same area. The view stays
 * invisible until its first load succeeds, and hide() and show() respect that through the three
 * flags.
 */
#include "host/app/WebViewReviews.h"

#include "host/core/WrapperSlots.h"

namespace host {

namespace {

/// Just above the picker, so that the host's overlays cover it.
constexpr std::size_t STATUS_LAYER = 1;

} // namespace

// The text takes the lower half: an area at y 100 and 300 high puts it at 250, 150 high.
WebViewReviews::WebViewReviews(rt::Stage& stage, const rt::Rect& area, IURLHandler& urlHandler, std::string remoteURL)
    : stage_(stage), urlHandler_(urlHandler), remoteURL_(std::move(remoteURL)),
      txtStatus_(std::make_shared<rt::TextField>(
          rt::TextFormat{.font = "Arial", .size = 14, .bold = true, .align = rt::Align::Center},
          rt::Rect{area.x, area.center().y, area.width, area.height / 2})),
      webView_(stage, area,
               {[this] { onLoaded(); }, [this](const std::string& reason) { onError(reason); },
                [this](const std::string& location) { return onLocationChanging(location); }})
{
    txtStatus_->setName("newsStatus");
    // Lets taps through to what lies under the text.
    txtStatus_->setPointerEnabled(false);
    webView_.load(remoteURL_);
    show();
}

void WebViewReviews::hide()
{
    hidden_ = true;
    txtStatus_->removeFromParent();
    webView_.setVisible(false);
}

void WebViewReviews::show()
{
    hidden_ = false;
    stage_.addChildAt(txtStatus_.get(), STATUS_LAYER);
    webView_.setVisible(webViewLoaded_);
}

void WebViewReviews::onLoaded()
{
    // What loads after a failure is the engine's own error page.
    if (failed_ || std::exchange(webViewLoaded_, true))
        return;
    textDebug("News page loaded: " + webView_.title());
    // A page that finishes while the panel is hidden waits for show().
    webView_.setVisible(!hidden_);
}

void WebViewReviews::onError(const std::string& reason)
{
    textDebug("Could not load the news page: " + reason);
    // Set before the first load, this keeps webViewLoaded_ false, so show() does not bring up the
    // view.
    failed_ = true;
    txtStatus_->setText("Please check your internet connection.");
}

bool WebViewReviews::onLocationChanging(const std::string& location)
{
    // Only the exact address of the page may load here; any other goes to the handler and is
    // refused.
    if (location == remoteURL_)
        return true;
    urlHandler_.handleURL(SimpleURL::parseString(location));
    return false;
}

} // namespace host
