#pragma once

#include "runtime/display/Stage.h"

namespace rt {

/// What a web view tells its owner. None is called inside one of the owner's own calls, and any may destroy the view.
struct WebViewHandlers
{
    Action onLoaded;
    /// The page could not be loaded, or no web view can be had here. A refused navigation is no error.
    Callback<void(const std::string& reason)> onError;
    /// The page wants to go elsewhere, by a link (one to a new window too), a script or a redirect. False refuses.
    Callback<bool(const std::string& location)> allowNavigation;
};

/// Port: a web page that lies over a window.
class WebPage
{
public:
    virtual ~WebPage() = default;

    virtual void load(const std::string& url) = 0;
    /// In the window's coordinates; `zoom` is the stage's scale.
    virtual void place(const Rect& area, double zoom) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual std::string title() const = 0;
    virtual std::string location() const = 0;
};

/// Port: the maker of web pages.
class WebEngine
{
public:
    virtual ~WebEngine() = default;

    virtual std::unique_ptr<WebPage> createPage(Window& window, WebViewHandlers handlers) = 0;
};

WebEngine& webEngine();

/// A web page over a rectangle of a stage, above all its nodes. It starts hidden, and follows the window's size.
class WebView
{
public:
    WebView(Stage& stage, const Rect& viewport, WebViewHandlers handlers);

    /// What is no web address ends in `onError`, without the web engine being started.
    void load(const std::string& url);
    void setViewport(const Rect& viewport);
    void setVisible(bool visible);
    bool visible() const { return visible_; }
    std::string title() const;
    std::string location() const;

private:
    void place();

    Stage& stage_;
    Rect viewport_;
    WebViewHandlers handlers_;
    bool visible_ = false;
    std::unique_ptr<WebPage> page_;
    Subscription resizes_;
    Subscription failure_;
};

} // namespace rt
