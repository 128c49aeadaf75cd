#include "runtime/net/WebView.h"

#include "runtime/net/Url.h"
#include "runtime/time/Scheduler.h"

#include <algorithm>

namespace rt {

WebView::WebView(Stage& stage, const Rect& viewport, WebViewHandlers handlers)
    : stage_(stage), viewport_(viewport), handlers_(std::move(handlers)),
      resizes_(stage.addEventListener(Stage::RESIZE, [this] { place(); }))
{
}

void WebView::load(const std::string& url)
{
    failure_.cancel();
    if (!isWebAddress(url)) {
        failure_ = scheduler().after(
            Milliseconds(0), [onError = handlers_.onError, url] { onError.callGuarded("not a web address: " + url); });
        return;
    }
    if (!page_) {
        page_ = webEngine().createPage(stage_.window(), handlers_);
        place();
        page_->setVisible(visible_);
    }
    page_->load(url);
}

void WebView::setViewport(const Rect& viewport)
{
    viewport_ = viewport;
    place();
}

void WebView::setVisible(bool visible)
{
    visible_ = visible;
    if (page_)
        page_->setVisible(visible);
}

std::string WebView::title() const
{
    return page_ ? page_->title() : std::string();
}

std::string WebView::location() const
{
    return page_ ? page_->location() : std::string();
}

void WebView::place()
{
    if (!page_)
        return;
    const Matrix toWindow = stage_.toWindow();
    const Point scale = toWindow.stretch();
    page_->place(toWindow.map(viewport_), std::min(scale.x, scale.y));
}

} // namespace rt
