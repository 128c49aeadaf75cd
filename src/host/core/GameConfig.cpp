/*
 * Keeps one shared table of named texts and expands placeholders from it, one name per pass,
 * searching from the start again so that values may hold placeholders themselves.
 */
#include "host/core/GameConfig.h"

#include "host/core/ALSettings.h"
#include "host/core/WrapperSlots.h"
#include "runtime/base/Text.h"

namespace host {

namespace {

constexpr int MOST_REPLACEMENTS = 1000;
constexpr std::size_t LONGEST_EXPANSION = 64 * 1024;

} // namespace

std::optional<std::string> GameConfig::get(std::string_view name)
{
    const auto& variables = self().variables_;
    const auto found = variables.find(name);
    // A name that was never set and one set to nothing look alike here; both expand to "null".
    return found == variables.end() ? std::nullopt : found->second;
}

void GameConfig::set(std::string_view name, std::optional<std::string> value)
{
    self().variables_[std::string(name)] = std::move(value);
}

void GameConfig::loadVariables(std::string_view list)
{
    textDebug("Found var values");
    for (const std::string& item : rt::split(list, list.find('|') == std::string_view::npos ? ";" : "|")) {
        const SettingPair pair = SettingPair::parse(item);
        set(pair.name, pair.value);
        textDebug("Adding variable:" + pair.name + " with value:" + rt::orNull(pair.value));
    }
}

std::string GameConfig::replaceText(std::string text)
{
    const std::size_t longest = text.size() + LONGEST_EXPANSION;
    // With a = "{b}" and b = "{a}" the text swaps between the two without growing, so only the
    // count of passes ends it.
    for (int pass = 0; pass < MOST_REPLACEMENTS; ++pass) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}');
        if (open == std::string::npos || close == std::string::npos)
            break;
        const std::string name = close > open ? text.substr(open + 1, close - open - 1) : "";
        std::string replaced = rt::replaceFirst(text, "{" + name + "}", rt::orNull(get(name)));
        // A replacement that would pass the size limit is dropped, and the text keeps its last
        // form, placeholder included.
        if (replaced == text || replaced.size() > longest)
            break;
        text = std::move(replaced);
    }
    return text;
}

} // namespace host
