/*
 * Runs the life of the picker: a short wait, an optional update, loading, and then hiding and
 * showing it as games start and quit. The picker's loader is taken off the stage rather than
 * destroyed, so pickerOnStage() tells whether the player is in the picker or in a game. showingAd_
 * and showingReview_ record what the current page contains, and so survive hiding. The stage's
 * scale mode and frame rate are remembered once the picker is placed and restored after each game.
 */
#include "host/app/MultiAppController.h"

#include "host/container/ScreenFit.h"
#include "host/core/ALSettings.h"
#include "host/core/FileStorage.h"
#include "host/core/WrapperSlots.h"
#include "host/services/QFGameDataAPI.h"
#include "host/ui/Screen.h"
#include "runtime/base/Text.h"

namespace host {

namespace {

constexpr char PICKER_URL[] = "combopicker.qfm";
constexpr rt::Size PICKER_SIZE{1024, 600};
/// What the game-data service calls this collection of games.
constexpr char UPDATE_NAME[] = "skm";

void logScaleMode(const std::string& lead)
{
    textDebug(lead + std::string(rt::toString(rt::stage().scaleMode())));
}

// Chooses one of three ways to fit the picker: scaled by setting `csc` where scenes scale
// themselves, centred where the stage fits the design screen, and otherwise stretched by the stage
// itself.
void placePicker(rt::Node& picker)
{
    rt::Stage& stage = rt::stage();
    if (scenesScaleThemselves()) {
        textDebug("Combo Picker has loaded.");
        logScaleMode("Stage scaling mode is:");
        // Each axis is scaled on its own: a stage of 3072 by 1200 gives 3 and 2, so the art fills
        // it without keeping its proportions.
        if (ALSettings::is("csc", "true"))
            picker.setScale(stage.stageWidth() / PICKER_SIZE.width, stage.stageHeight() / PICKER_SIZE.height);
    } else if (stageFitsDesignScreen()) {
        centreOnScreen(picker);
    } else {
        stage.setScaleMode(rt::ScaleMode::ExactFit);
    }
}

} // namespace

void MultiAppController::start()
{
    textDebug("starting wait timer");
    waitTimer_.start(START_DELAY, [this] { onWaitComplete(); });
}

void MultiAppController::onWaitComplete()
{
    // With setting `dup` the updater comes first, and the picker loads when it calls back. It is
    // kept as a member because that call comes from it.
    if (ALSettings::has("dup"))
        updater_.emplace(rt::stage(), UPDATE_NAME, [this] { startItUp(); });
    else
        startItUp();
}

void MultiAppController::startItUp()
{
    using rt::LoaderEvent;
    comboPickerLoader_ = std::make_shared<ContentLoader>(ContentLoader::WhenTooDear::PackagedNow);
    ContentLoader& loader = *comboPickerLoader_;
    loaderEvents_ += loader.addEventListener(LoaderEvent::COMPLETE, [this] { onComboPickerLoaded(); });
    loaderEvents_ += loader.addEventListener(LoaderEvent::FAILED,
                                             [this](const LoaderEvent& event) { onComboPickerLoadError(event.text); });
    loader.setName("comboPicker");
    loader.setScale(ALSettings::getNumber("cox").value_or(1), ALSettings::getNumber("coy").value_or(1));
    // Index 0 puts the picker beneath whatever else is on the stage.
    rt::stage().addChildAt(comboPickerLoader_.get(), 0);

    textDebug(std::string("loading ") + PICKER_URL);
    logScaleMode("Stage scaling mode is:");
    loader.loadContent(FileStorage::getFilePath(PICKER_URL), {.joinHostDomain = true});
}

void MultiAppController::onComboPickerLoaded()
{
    placePicker(*comboPickerLoader_);
    // Read after placePicker, which may have changed the scale mode; an earlier value would undo
    // that placement when the first game quits.
    combiPickerStageState_ = rt::stage().scaleMode();
    pickerFrameRate_ = rt::scheduler().frameRate();
    comboPicker_ = comboPickerLoader_->content();
    parse(*comboPicker_);
}

void MultiAppController::onComboPickerLoadError(const std::string& reason)
{
    const std::string line = "[ERROR] could not load the picker:" + reason;
    log(line, Log::ERROR_LEVEL);
    rt::reportError(line);
}

// Leaves showingAd_ and showingReview_ as they are, so that showPicker knows what to bring back.
void MultiAppController::hidePicker()
{
    log("hiding picker");
    comboPickerLoader_->removeFromParent();
    if (showingAd_)
        inGameAd_->hideAd();
    if (showingReview_)
        webViewReview_->hide();
}

void MultiAppController::showPicker()
{
    textDebug("showing picker");
    logScaleMode("MultiAppController.onGameQuit after restoring stage it is:");
    rt::stage().addChildAt(comboPickerLoader_.get(), 0);
    if (showingAd_) {
        // Moves on first, so the player returns to a new advert and not to the one seen before the
        // game.
        inGameAd_->showNextAd();
        inGameAd_->showAd();
    }
    // A web view lies above everything, so it waits for the more-games page to close.
    if (showingReview_ && !showingMoreGames())
        webViewReview_->show();
}

void MultiAppController::showMoreGames(const std::string& catName, const std::string& newBaseUrl)
{
    if (showingReview_)
        webViewReview_->hide();
    AppController::showMoreGames(catName, newBaseUrl);
}

void MultiAppController::closeMoreGames()
{
    // When the page was opened from within a game, the picker is off the stage, and the news panel
    // must not appear over that game.
    if (pickerOnStage() && showingReview_)
        webViewReview_->show();
    AppController::closeMoreGames();
}

void MultiAppController::onBackLeftToHost(rt::KeyEvent& event)
{
    textDebug("Game is not handling handling back button so we default to normal behaviour.");
    QFGameDataAPI::unloadComboGame();
    onBackWithoutGame(event);
}

void MultiAppController::onBackWithoutGame(rt::KeyEvent& event)
{
    // On the picker itself, or before it exists, there is nothing to return to, so the key is left
    // to the system.
    if (!comboPickerLoader_ || pickerOnStage())
        return;
    onGameQuit();
    // Without this the system would also act on a key that has already ended the game.
    consume(event);
}

void MultiAppController::onGameQuit()
{
    logScaleMode("MultiAppController.onGameQuit stage scaling mode is:");
    textDebug("Stage scaleX:" + rt::formatNumber(rt::stage().scaleX()) +
              "  Stage scaleY:" + rt::formatNumber(rt::stage().scaleY()));
    // Shuts the game down before the stage is restored, since a game that still runs could change
    // the scale mode or frame rate again.
    AppController::onGameQuit();
    rt::stage().setScaleMode(combiPickerStageState_);
    rt::scheduler().setFrameRate(pickerFrameRate_);
    logScaleMode("MultiAppController.onGameQuit after restoring stage it is:");
    showPicker();
}

// Switches the picker to the child named "page_" plus the number, so "3" looks for page_3. The
// page is looked up before anything is cleared, and an unknown number leaves the present page as
// it was.
void MultiAppController::showPageNumber(const std::string& number)
{
    const auto page = comboPicker_->findChild<rt::Container>("page_" + number);
    if (!page) {
        log("Error: the picker has no page_" + number, Log::ERROR_LEVEL);
        return;
    }
    clearItems();
    if (currentPage_)
        currentPage_->setVisible(false);
    currentPage_ = page;
    page->setVisible(true);
    // Comes after clearItems, which would otherwise take away the advert box and web view that
    // parsing the new page has just brought up.
    parse(*page);
}

void MultiAppController::clearItems()
{
    shutDownAd();
    showingAd_ = false;
    // Hides the view without destroying it, because onShowWebView uses it again for later pages.
    if (std::exchange(showingReview_, false))
        webViewReview_->hide();
}

void MultiAppController::onShowAd(int x, int y, const std::string& type)
{
    // There is one advert box at a time. The old one is shut down before emplace destroys it and
    // builds the new one in its place.
    shutDownAd();
    showingAd_ = true;
    inGameAd_.emplace(rt::stage(), context(), type);
    inGameAd_->log = log;
    inGameAd_->loadAndShowAd(x, y);
}

void MultiAppController::onShowNextAd()
{
    if (inGameAd_)
        inGameAd_->showNextAd();
}

// The object stays in inGameAd_ until the next box replaces it, so showingAd_, and not the
// optional, tells whether the page has a box.
void MultiAppController::shutDownAd()
{
    if (inGameAd_)
        inGameAd_->shutdownAd();
}

void MultiAppController::onShowWebView(const rt::Rect& area, const std::string& url)
{
    log("showing web view:(x=" + rt::formatNumber(area.x) + ", y=" + rt::formatNumber(area.y) +
        ", w=" + rt::formatNumber(area.width) + ", h=" + rt::formatNumber(area.height) + ")");
    // The area and address are used only when the view is made. Later calls show that same view
    // again.
    if (webViewReview_)
        webViewReview_->show();
    else
        webViewReview_.emplace(rt::stage(), area, *context().urlHandler, url);
    showingReview_ = true;
}

void MultiAppController::onOpenAppPurchasePage(const std::string& packageName)
{
    textDebug("open app purchase:" + packageName);
    // A package without a direct link is logged and opens nothing, and no visit is counted for it.
    const AppPurchasePageLinks* link = context().findDirectLink(packageName);
    if (!link) {
        log("Unable to determine link URL when trying to open app purchase page for: " + packageName);
        return;
    }
    // Counted before the link is opened, since opening it may take the player out of the
    // application.
    QFGameDataAPI::logStat(QFGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
    context().urlHandler->handleURL(SimpleURL::parseString(link->url));
}

} // namespace host
