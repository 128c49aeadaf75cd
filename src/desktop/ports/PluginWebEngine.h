#pragma once

#include "runtime/net/WebView.h"

#include <filesystem>

namespace desktop {

/// Loads the web view plug-in for the first page: a browser engine would treble the memory of a program that may never
/// show one. Where the plug-in cannot start, every load ends in an error. To be destroyed before the `QApplication`.
class PluginWebEngine final : public rt::WebEngine
{
public:
    /// `folder` holds the plug-in.
    explicit PluginWebEngine(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::unique_ptr<rt::WebPage> createPage(rt::Window& window, rt::WebViewHandlers handlers) override;

private:
    std::filesystem::path folder_;
    std::unique_ptr<rt::WebEngine> engine_;
};

} // namespace desktop

/// What the plug-in exports. The caller owns the engine. Throws `std::runtime_error` when none can run here.
extern "C" [[gnu::visibility("default")]] rt::WebEngine* mirebloomCreateWebEngine();
