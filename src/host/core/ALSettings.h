#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The build settings: the descriptor's description texts under their three-letter keys (docs/builds.md).
class ALSettings
{
public:
    ALSettings() = delete;

    static const std::string& applicationId();
    static const std::string& renderMode();
    static const std::string& orientation();
    static const std::string& version();

    /// The text as it is written; nothing when the key is absent.
    static std::optional<std::string> getSetting(std::string_view key);
    /// The value of the first pair of that name in a text of the form "name,value;name,value".
    static std::optional<std::string> getSubSetting(std::string_view key, std::string_view name);

    /// A key with an empty text is present too.
    static bool has(std::string_view key) { return getSetting(key).has_value(); }
    static bool is(std::string_view key, std::string_view text) { return getSetting(key) == text; }
    /// Nothing when the key is absent or its text is no number.
    static std::optional<double> getNumber(std::string_view key);
    /// The parts between semicolons; none when the key is absent.
    static std::vector<std::string> getList(std::string_view key);
};

/// One item of a list of pairs.
struct SettingPair
{
    /// The value is what stands between the first comma and the second, or the end; without a comma there is none.
    static SettingPair parse(std::string_view item);

    std::string name;
    std::optional<std::string> value;
};

} // namespace host
