#pragma once

#include "host/app/AppController.h"
#include "host/app/PlayerNameField.h"
#include "host/app/WebViewReviews.h"
#include "host/core/ContentLoader.h"
#include "host/promotion/DailyLevelUpdater.h"

namespace host {

/// Shows the picker, a module of art from which the player starts a game, and to which every game returns.
///
/// MultiAppController.cpp has the picker's life, and PickerRules.cpp what the names in its art mean (docs/picker.md).
class MultiAppController final : public AppController
{
public:
    static constexpr rt::Milliseconds START_DELAY{500};

    using AppController::AppController;

    void start() override;
    void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {}) override;
    void showMoreGamesCategory(const std::string& catName) { showMoreGames(catName); }
    void closeMoreGames() override;

    /// The advert box and the news panel go and come with the picker.
    void hidePicker();
    void showPicker();

private:
    /// A child of the picker's art, with its name split at every "_".
    struct Item
    {
        std::shared_ptr<rt::Node> node;
        std::vector<std::string> parts;
    };

    void onWaitComplete();
    void startItUp();
    void onComboPickerLoaded();
    void onComboPickerLoadError(const std::string& reason);
    bool pickerOnStage() const { return comboPickerLoader_ && comboPickerLoader_->stage(); }

    void onBackLeftToHost(rt::KeyEvent& event) override;
    void onBackWithoutGame(rt::KeyEvent& event) override;
    void onGameQuit() override;

    void showPageNumber(const std::string& number);
    void clearItems();
    void onShowAd(int x, int y, const std::string& type);
    void onShowNextAd();
    void shutDownAd();
    void onShowWebView(const rt::Rect& area, const std::string& url);
    void onOpenAppPurchasePage(const std::string& packageName);

    void parse(const rt::Container& top);
    void parseChildren(const rt::Container& container);
    void parseItem(const Item& item);
    void parseContent(const Item& item);
    void parseButton(const Item& item);
    /// Logs what is missing when the name is too short for its kind.
    bool isComplete(const Item& item) const;

    rt::Timer waitTimer_;
    std::optional<DailyLevelUpdater> updater_;
    OwnedNode<ContentLoader> comboPickerLoader_;
    rt::Subscriptions loaderEvents_;
    std::shared_ptr<rt::Container> comboPicker_;
    std::shared_ptr<rt::Node> currentPage_;
    /// How many more children the present parse may look at.
    std::int64_t parseBudget_ = 0;
    std::optional<InGameAd> inGameAd_;
    /// The page has a box, which hides and shows with the picker.
    bool showingAd_ = false;
    /// Made for the first page that has one, and kept.
    std::optional<WebViewReviews> webViewReview_;
    bool showingReview_ = false;
    PlayerNameField playerName_;
    /// Games change these two, and a paused one leaves the frames stopped.
    rt::ScaleMode combiPickerStageState_ = rt::ScaleMode::ShowAll;
    double pickerFrameRate_ = 0;
};

} // namespace host
