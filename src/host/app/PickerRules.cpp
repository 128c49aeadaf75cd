/*
 * Turns the names of display objects in the picker's art into behaviour. parse() starts a walk in
 * which parseChildren and parseItem call each other: a name is split at "_", checked by
 * isComplete, and then its first part picks what is done with the object. Text fields go to
 * playerName_, visible pages are walked in turn, and content and buttons have handlers of their
 * own. All levels of the walk draw on the one count in parseBudget_, which parse() must set first.
 */
#include "host/app/MultiAppController.h"
#include "host/app/StartGameCommand.h"
#include "host/core/FileStorage.h"
#include "host/core/WrapperSlots.h"
#include "host/promotion/overlays/OverlayManager.h"
#include "host/services/QFGameDataAPI.h"
#include "host/ui/StageButtonAdapter.h"
#include "protocol/Messages.h"
#include "runtime/base/Budgets.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"

#include <cmath>

namespace host {

namespace {

/// A name that needs another part, and what the log says when it has none.
struct ShortName
{
    // Compared with the whole name of an object, not with its beginning, so "btn" is refused while
    // "btn_quit" passes.
    std::string_view name;
    // Starts with a space, because the log puts it straight after the object's name.
    const char* complaint;
};

// parseContent and parseButton index the parts of a name on the strength of this table. A new kind
// that reads parts[2] needs an entry here; "btn_moregames" has none, as it takes no argument.
constexpr ShortName SHORT_NAMES[] = {
    {"content", " is a content type but does not have additional parameters"},
    {"content_ad300x250",
     " is an game ad but does not have all the needed information.  Format should be content_ad300x250_{type}"},
    {"content_webview", " is a web view but does not have a panel name.  Format should be content_webview_{name}"},
    {"btn", " is a btn type but does not have additional parameters"},
    {"btn_showpage", " is btn of type showpage but does not have a page number.  Format should be "
                     "btn_showpage_[pageNum]"},
    {"btn_moregamescategory", " is btn of type moregamescategory but does not have the category name.  Format should "
                              "be btn_moregamescategory_[categoryname]"},
    {"btn_openapppurchasepage", " is btn of type openAppPurchasePage but does not have the app name.  Format should be "
                                "btn_openapppurchasepage_[appname]"},
    {"btn_loadgame", " is btn of type loadgame but does not have the module name.  Format should be "
                     "btn_loadgame_[module name without its file extension]"},
};

/// Halves go up, below zero too.
double rounded(double number)
{
    // -2.5 becomes -2 here, where std::round would give -3.
    return std::floor(number + 0.5);
}

} // namespace

/// A page that comes first in its container is parsed twice, so pages nested that way double the work at every level.
void MultiAppController::parse(const rt::Container& top)
{
    // Set anew for each call, then shared by all levels below. An object that is read twice is
    // also counted twice.
    parseBudget_ = static_cast<std::int64_t>(rt::budget::PICKER_OBJECTS_READ);
    parseChildren(top);
    // Spending the budget exactly is no error. With a budget of 3, three objects leave 0, and only
    // a fourth brings the count to -1.
    if (parseBudget_ < 0)
        rt::reportError("The picker is too large to be parsed to its end: " +
                        rt::budget::exceeded("it", "has", rt::budget::PICKER_OBJECTS_READ, "display objects to read"));
}

void MultiAppController::parseChildren(const rt::Container& container)
{
    const std::vector<std::shared_ptr<rt::Node>>& children = container.children();
    textDebug("children in combo picker: " + std::to_string(children.size()));
    for (const std::shared_ptr<rt::Node>& child : children) {
        // The count stays below zero, so each calling loop also stops at its next child. The item
        // that a caller was in the middle of is still finished.
        if (--parseBudget_ < 0)
            return;
        textDebug("child name: " + child->name());
        // The first child is entered whatever its name and even if it is hidden, whereas parseItem
        // passes over hidden pages. Its own name is still handled below, after its children.
        if (child == children.front()) {
            textDebug("We look deeper into initial levels, in case something is buried." + child->name());
            if (const auto* inner = dynamic_cast<const rt::Container*>(child.get()))
                parseChildren(*inner);
        }
        if (const Item item{child, rt::split(child->name(), "_")}; isComplete(item))
            parseItem(item);
    }
}

// Has the log entry as a side effect, so it is called once per object read.
bool MultiAppController::isComplete(const Item& item) const
{
    const ShortName* found = std::ranges::find(SHORT_NAMES, item.node->name(), &ShortName::name);
    if (found == std::end(SHORT_NAMES))
        return true;
    log("Error: " + item.node->name() + found->complaint);
    return false;
}

// The first branch that fits wins. A name that fits none, such as that of a hidden page or plain
// decoration, is passed over without a log line.
void MultiAppController::parseItem(const Item& item)
{
    const auto& [node, parts] = item;
    const auto field = std::dynamic_pointer_cast<rt::TextField>(node);
    const auto container = std::dynamic_pointer_cast<rt::Container>(node);

    if (field && node->name() == "txt_playerName") {
        playerName_.bindName(field);
    } else if (field && node->name() == "txt_deviceId") {
        playerName_.bindDeviceId(field);
    } else if (container && parts[0] == "page" && node->visible()) {
        // Set before the children are read, so with several visible pages the last one reached
        // stands, and a nested page replaces the one around it.
        currentPage_ = node;
        parseChildren(*container);
    } else if (parts[0] == "event" && parts.size() > 2 && parts[1] == "reportGameState") {
        // A part of a name cannot hold the "_" of this location.
        OverlayManager::checkOverlaysWithGameLocation(parts[2] == "mainMenu" ? protocol::GAMESTATE_MAIN_MENU
                                                                             : parts[2]);
    } else if (parts[0] == "content") {
        parseContent(item);
    } else if (parts[0] == "btn") {
        parseButton(item);
    }
}

void MultiAppController::parseContent(const Item& item)
{
    const auto& [node, parts] = item;
    // It is the parent's visibility that counts, not the node's own. The walk does enter a hidden
    // first child, and this keeps the ads and web views in it from opening.
    const bool shown = node->parent()->visible();
    const double x = rounded(node->x());
    const double y = rounded(node->y());

    if (parts[1] == "ad300x250" && shown) {
        // "content_ad300x250_top" at x 10.5 is shown at 11, with "top" as its type.
        onShowAd(rt::toInt(x), rt::toInt(y), parts[2]);
    } else if (parts[1] == "webview") {
        // The address is built and logged for a hidden panel too; only the opening depends on
        // `shown`.
        const std::string url = QFGameDataAPI::url("newsfeed/" + context().getPlatformName() + "/" + parts[2]);
        log("Opening newsfeed to " + url);
        if (shown)
            onShowWebView({x, y + context().yOffset, rounded(node->width()), rounded(node->height())}, url);
    }
}

// "btn_showpage_3" gives the kind "showpage" and the argument "3"; a fourth part is not read.
// Kinds are compared with their case, so "showNextAd" must be written just so. An unknown kind
// binds nothing.
void MultiAppController::parseButton(const Item& item)
{
    const std::string& kind = item.parts[1];
    // The actions below capture this string by value, since they run on a later tap, when `item`
    // is gone.
    const std::string argument = item.parts.size() > 2 ? item.parts[2] : "";
    const auto bind = [&item](const char* label, rt::Action action) {
        StageButtonAdapter(item.node, label, std::move(action));
    };

    if (kind == "showpage")
        bind("showPageNumber", [this, argument] { showPageNumber(argument); });
    else if (kind == "showNextAd")
        bind("showNextAd", [this] { onShowNextAd(); });
    else if (kind == "moregamescategory")
        bind("showMoreGamesCategory", [this, argument] { showMoreGamesCategory(argument); });
    else if (kind == "moregames")
        bind("showMoreGames", [this] { showMoreGames(); });
    else if (kind == "quit")
        bind("onGameQuit", [this] { quitApp(); });
    else if (kind == "openapppurchasepage")
        bind("openAppPurchasePage", [this, argument] { onOpenAppPurchasePage(argument); });
    else if (kind == "loadgame")
        StageButtonAdapter(item.node, std::make_shared<StartGameCommand>(
                                          FileStorage::getFilePath(argument + rt::MODULE_EXTENSION), *this));
}

} // namespace host
