#pragma once

#include "runtime/base/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The configuration variables: texts by name, for the host, the game and the promotion overlays.
class GameConfig : public rt::Singleton<GameConfig>
{
public:
    static std::optional<std::string> get(std::string_view name);
    static void set(std::string_view name, std::optional<std::string> value);

    /// Sets the variables of a list "name,value|name,value". A text without "|" is split at ";" instead.
    static void loadVariables(std::string_view list);

    /// Replaces each "{name}" by the variable's value, or "null", and then the placeholders that this brought in.
    /// Variables that lead back to themselves are expanded only up to a limit.
    static std::string replaceText(std::string text);

private:
    std::map<std::string, std::optional<std::string>, std::less<>> variables_;
};

} // namespace host
