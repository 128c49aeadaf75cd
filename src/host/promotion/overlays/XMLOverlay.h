#pragma once

#include "host/core/ContentGuard.h"
#include "host/promotion/overlays/MenuScreenManager.h"
#include "host/ui/OwnedNode.h"

namespace host {

/// A panel that the host lays over the game at the locations that its description names (docs/promotion.md). A
/// download whose module or description cannot be read gives way to the packaged copy; without one it never shows.
class XMLOverlay
{
public:
    /// Starts loading the asset module of that name.
    explicit XMLOverlay(std::string name);

    /// Takes the place of the description's alignment, if it is called before the module has loaded.
    void setAlign(std::string alignX, std::string alignY);
    /// Shows or hides it. While it is loading, the last location waits.
    void checkOverlay(const std::string& location);
    /// Renders the menu for the current location and puts the overlay on the stage, if it has loaded.
    void setMenuLocationAndDisplay();
    void close() { display_->removeFromParent(); }

    const std::string overlayName;
    bool closedByUser = false;

private:
    static constexpr char USE_DEFAULT[] = "useDefault";

    void assetsReady();
    /// Runs work of its own, charged to it while it is a download.
    void ownStep(const std::function<void()>& work);
    /// Reads the description and builds the menus from it. Throws like `readDescription`.
    void build();
    /// Drops what shows of the download at `address`, and loads the packaged copy in its place.
    void giveUp(const std::string& address, const std::string& reason);
    /// Throws `std::runtime_error` when the description cannot be read, or would cost more than its budgets.
    void readDescription();
    void loadFailed(const std::string& reason) const;
    void drawBackground();
    void alignMenus();
    std::string menuForLocation() const;

    std::string alignX_ = USE_DEFAULT;
    std::string alignY_ = USE_DEFAULT;
    std::string location_ = "notSetYet";
    bool checkAfterLoading_ = false;
    /// Once a download has been refused, or the packaged copy was loaded in the first place.
    bool fromPackage_ = false;
    pugi::xml_document description_;
    pugi::xml_node config_;
    OwnedNode<rt::Container> display_;
    /// Null until the description has been read.
    std::shared_ptr<MenuScreenManager> menus_;
    rt::Subscription resizes_;
    /// While it is a download.
    std::optional<ContentGuard::Watch> watch_;
};

} // namespace host
