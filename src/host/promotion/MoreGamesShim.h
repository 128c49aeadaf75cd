#pragma once

#include "host/core/AppContext.h"
#include "host/ui/ICommand.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/net/WebView.h"

namespace host {

/// The more-games page: the maker's catalogue in a web view or, for a store that has none, a packaged picture. It loads
/// when it is put on the stage, and is used once.
class MoreGamesShim final : public rt::Container
{
public:
    /// The version of the catalogue that this host asks for.
    static constexpr int VERSION = 2;

    /// `closeCmd` takes the panel off the stage. A `newBaseUrl` that is not empty replaces the context's.
    MoreGamesShim(const rt::Rect& rect, std::shared_ptr<ICommand> closeCmd, const AppContext& context,
                  const std::string& gameId, const std::string& newBaseUrl);

    /// Drops the web view and stops listening. It runs when the panel leaves the stage.
    void dispose();

private:
    void layOut(const rt::Rect& rect);
    void onAddedToStage();
    void showOfflinePicture();
    void loadPage();
    void onLoadComplete();
    void onLoadError(const std::string& reason);
    bool onLocationChanging(const std::string& location);
    void closeOnTap(rt::Node& node);
    void close();

    std::shared_ptr<ICommand> closeCmd_;
    const AppContext& context_;
    std::string pageAddress_;
    rt::Rect area_;
    std::shared_ptr<rt::Shape> background_;
    std::shared_ptr<rt::TextField> status_;
    std::optional<rt::WebView> webView_;
    bool failed_ = false;
    rt::Subscriptions listeners_;
};

} // namespace host
