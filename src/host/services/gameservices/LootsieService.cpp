/*
 * Turns game events into award calls on the Lootsie extension. Start-up passes on the key, applies
 * the optional location and timer overrides and starts a repeating timer; from then on medals, the
 * level-end state and the timer each lead to `awardAchievement`. A store button follows the game
 * state and opens the web view when tapped. Work begun by the timer or a tap runs under `guarded`,
 * while requests from the game do not.
 */
#include "host/services/gameservices/LootsieService.h"

#include "host/core/ALSettings.h"
#include "host/core/FailureGuard.h"
#include "host/core/WrapperSlots.h"
#include "host/services/gameservices/GameServicesManager.h"
#include "protocol/Messages.h"
#include "runtime/base/Text.h"

#include <cstdlib>

namespace host {

namespace {

std::optional<std::string> option(std::string_view name)
{
    return ALSettings::getSubSetting("lts", name);
}

/// 0 when the text does not begin with one.
int leadingInteger(const std::string& text)
{
    // `strtoll` stops at the first character that does not fit a number, so "90000ms" gives 90000
    // and "fast" gives 0.
    return rt::toInt(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
}

} // namespace

LootsieService::LootsieService()
{
    textDebug("Creating Lootsie Game Service");
    initialize();
    button_.setCount("1");
    GameServicesManager::addProvider(*this);
}

void LootsieService::initialize()
{
    const std::optional<std::string> key = option("id");
    textDebug(std::string("Init Lootsie: ") + (key ? MASKED_SECRET : "null"));
    bridge_.init(key);

    if (const auto location = option("location")) {
        textDebug("Display at location: " + *location);
        displayLocation_ = *location;
    }
    const std::string timer = option("timer").value_or("");
    // A missing, non-numeric, zero or negative setting leaves the default period. The value is in
    // milliseconds: "60000" means one award a minute.
    if (const int period = leadingInteger(timer); period > 0) {
        textDebug("Timer override: " + timer);
        awardPeriod_ = rt::Milliseconds(period);
    }
    // Comes last because the timer takes its period when it starts; a later override would not
    // reach it.
    toggleTimer(true);
}

void LootsieService::displayAchievements()
{
    bridge_.showWebView();
}

void LootsieService::grantAchievement(const std::string& achievementId)
{
    textDebug("Lootsie:: grantAchievement - " + achievementId);
    bridge_.awardAchievement(achievementId);
}

void LootsieService::receiveGameState(const std::string& gameState)
{
    if (gameState == protocol::GAMESTATE_LEVEL_END) {
        textDebug("Lootsie:: receiveGameState - award levelComplete");
        bridge_.awardAchievement("levelComplete");
    }
    textDebug("Lootsie: received game state: " + gameState);
    // Brings back the "1" that a tap on the button has set to "0".
    if (gameState == protocol::GAMESTATE_MAIN_MENU)
        button_.setCount("1");
    button_.followGameState(gameState);
}

// Switching on a running timer does nothing, so repeated calls neither restart the current period
// nor add a second series of awards.
void LootsieService::toggleTimer(bool on)
{
    if (!on) {
        awardTimer_.stop();
    } else if (!awardTimer_.running()) {
        awardTimer_.repeat(awardPeriod_, [this] {
            textDebug("Lootsie:: onTimer - award achievement");
            guarded("Lootsie: the timed award has failed", [this] { bridge_.awardAchievement("timer"); });
        });
    }
}

void LootsieService::onStoreTap()
{
    button_.setCount("0");
    textDebug("Lootsie: Opening Web View");
    guarded("Lootsie: the web view cannot be opened", [this] { bridge_.showWebView(); });
}

} // namespace host
