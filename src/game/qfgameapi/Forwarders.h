#pragma once

#include "runtime/data/Value.h"

#include <optional>
#include <string>
#include <string_view>

// Groups of direct calls. They have no state, and work without the API's instance.
namespace game {

/// The player's account with the coins service.
struct CoinsAPI
{
    static void init(std::string_view appId, int gameId);
    static bool loggedIn();
    static std::optional<std::string> username();
    static void grantCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                              rt::Value::Function onSuccess = {}, rt::Value::Function onFailed = {});
    static void spendCurrency(std::string_view currency, int amount, std::string_view reason, std::string_view trigger,
                              rt::Value::Function onSuccess = {}, rt::Value::Function onFailed = {});
};

/// Statistics and the newsletter.
struct GamedataAPI
{
    static void subscribe(std::string_view email, std::string_view name = {}, rt::Value::Function onSuccess = {},
                          rt::Value::Function onFailed = {});
    static void logStat(int stat, std::string_view data = {}, rt::Value::Function onSuccess = {},
                        rt::Value::Function onFailed = {});
};

/// A/B tests, for a host that has them. Ours has not, and answers nothing.
struct InsightsAPI
{
    static void init(std::string_view applicationKey, std::string_view privateKey);
    static void loadAB(std::string_view projectName);
    static void recordEvent(std::string_view event);
    static bool isABLoaded(std::string_view projectName);
    static std::optional<std::string> getABVariable(std::string_view projectName, std::string_view variable,
                                                    std::string_view defaultValue = {});
};

} // namespace game
