/*
 * Fills a panel with a web page of other games, or with a packaged picture that closes the panel
 * on a tap. Loading waits until the panel enters the stage, and leaving the stage drops the
 * listeners and the web view. The page answers through navigation: an address other than its own
 * is not followed in the view, but closes the panel or goes to the URL handler. Closing runs the
 * command that the creator passed in.
 */
#include "host/promotion/MoreGamesShim.h"

#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "host/ui/Screen.h"
#include "runtime/base/Text.h"
#include "runtime/modules/Loader.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

/// The page closes the panel by going to one of these, in any case.
constexpr std::array<std::string_view, 3> CLOSE_SIGNALS{"http://wrapper.close", "http://wrapper.close/",
                                                        "wrapper://close/"};

// A base of `b` and one of `b/` both give `b/v/`, then the version, the platform name and the game
// id, each followed by a slash. The developer comes last, and is left out when unset or "default".
// `onLocationChanging` compares the result letter for letter.
std::string buildPageAddress(const AppContext& context, const std::string& gameId, const std::string& newBaseUrl)
{
    std::string address = newBaseUrl.empty() ? context.moreGamesBaseURL : newBaseUrl;
    if (address.ends_with('/'))
        address.pop_back();
    address += "/v/" + std::to_string(MoreGamesShim::VERSION) + "/" + context.getPlatformName() + "/" + gameId;
    if (context.developer && context.developer != "default")
        address += "/" + *context.developer;
    return address + "/";
}

} // namespace

MoreGamesShim::MoreGamesShim(const rt::Rect& rect, std::shared_ptr<ICommand> closeCmd, const AppContext& context,
                             const std::string& gameId, const std::string& newBaseUrl)
    : closeCmd_(std::move(closeCmd)), context_(context), pageAddress_(buildPageAddress(context, gameId, newBaseUrl)),
      background_(add<rt::Shape>(rect, rt::Color{0xF3F3F3})),
      status_(add<rt::TextField>(rt::TextFormat{.font = "Arial", .size = 14, .bold = true, .align = rt::Align::Center}))
{
    setName("moreGames");
    textDebug("MoreGames URL: " + pageAddress_);
    layOut(rect);
    // The web view is built on a stage, which the panel does not have yet.
    listeners_ += addEventListener(ADDED_TO_STAGE, [this] { onAddedToStage(); });
}

void MoreGamesShim::layOut(const rt::Rect& rect)
{
    // In GPU mode the offset comes off at both the top and the bottom: a height of 800 with an
    // offset of 50 becomes 700, starting 50 lower.
    const double inset = wrapper().renderMode == "gpu" ? context_.yOffset : 0;
    area_ = {rect.x, rect.y + inset, rect.width, rect.height - 2 * inset};
    background_->setBox(area_);
    status_->setBox(rt::Rect{area_.x, area_.center().y, area_.width, area_.height / 2});
    // The constructor lays out before there is a web view; a later resize has to move it along
    // with the background.
    if (webView_)
        webView_->setViewport(area_);
}

void MoreGamesShim::onAddedToStage()
{
    // This is registered before anything loads, so that leaving the stage during loading also
    // cleans up.
    listeners_ += addEventListener(REMOVED_FROM_STAGE, [this] { dispose(); });
    // A stage that does not scale takes the window's size.
    listeners_ += stage()->addEventListener(rt::Stage::RESIZE, [this] { layOut(stageRect()); });

    // The setting `loc` brings up the picture even where the page is allowed.
    if (!context_.useMoreGames || ALSettings::is("loc", "true"))
        showOfflinePicture();
    else
        loadPage();
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_MOREGAMES_OPEN);
}

void MoreGamesShim::showOfflinePicture()
{
    const auto picture = add<rt::Loader>();
    picture->setHandCursor(true);
    scaleOverlayToStage(*picture);
    listeners_ += stage()->addEventListener(rt::Stage::RESIZE, [picture] { scaleOverlayToStage(*picture); });
    listeners_ +=
        picture->addEventListener(rt::LoaderEvent::FAILED, [](const rt::LoaderEvent& event) { textDebug(event.text); });
    picture->loadPicture(wrapper().isLandscape() ? "moregamesL.jpg" : "moregamesP.jpg");
    closeOnTap(*picture);
}

void MoreGamesShim::loadPage()
{
    status_->setText("Loading...");
    // The handlers hold a bare `this`, so the view must not outlive the panel; `dispose` destroys
    // it.
    webView_.emplace(*stage(), area_,
                     rt::WebViewHandlers{[this] { onLoadComplete(); },
                                         [this](const std::string& reason) { onLoadError(reason); },
                                         [this](const std::string& location) { return onLocationChanging(location); }});
    webView_->load(pageAddress_);
}

void MoreGamesShim::onLoadComplete()
{
    // A completion reported while the page is already showing changes nothing.
    if (webView_->visible())
        return;
    textDebug("More games page loaded: " + webView_->title() + " at " + webView_->location());
    // After an error the view stays hidden, even if a completion follows, and the message stays in
    // place.
    webView_->setVisible(!failed_);
}

void MoreGamesShim::onLoadError(const std::string& reason)
{
    textDebug("load error on more games page.");
    textDebug(reason);
    status_->setText("This feature requires an internet connection.\n"
                     "Please use your back button to return to the game.");
    // Errors may come more than once, but the panel needs only one tap listener.
    if (!std::exchange(failed_, true))
        closeOnTap(*this);
}

bool MoreGamesShim::onLocationChanging(const std::string& location)
{
    if (location == pageAddress_)
        return true;
    // The signals are in lower case, so a lowered copy is compared, while the handler gets the
    // address as it came.
    if (std::ranges::count(CLOSE_SIGNALS, rt::toLower(location)) > 0)
        close();
    else
        context_.urlHandler->handleURL(SimpleURL::parseString(location));
    // `close` may already have led to `dispose`, so nothing of the panel is touched after it.
    return false;
}

void MoreGamesShim::closeOnTap(rt::Node& node)
{
    listeners_ += node.addEventListener(rt::PointerEvent::CLICK, [this] { close(); });
}

void MoreGamesShim::close()
{
    // The command lets go of the panel, which holds the command.
    const std::shared_ptr<rt::Node> held = shared_from_this();
    closeCmd_->execute();
}

void MoreGamesShim::dispose()
{
    // The listener for entering the stage goes too, so a panel that has left does not load again
    // if it is put back.
    listeners_.clear();
    webView_.reset();
}

} // namespace host
