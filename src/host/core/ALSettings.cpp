/*
 * Reads build settings out of the application descriptor. The typed and list forms all go through
 * `getSetting`, so an absent key is handled in one place.
 */
#include "host/core/ALSettings.h"

#include "runtime/base/Text.h"
#include "runtime/data/Descriptor.h"

namespace host {

const std::string& ALSettings::applicationId()
{
    return rt::descriptor().id;
}

const std::string& ALSettings::renderMode()
{
    return rt::descriptor().renderMode;
}

const std::string& ALSettings::orientation()
{
    return rt::descriptor().aspectRatio;
}

const std::string& ALSettings::version()
{
    return rt::descriptor().versionNumber;
}

std::optional<std::string> ALSettings::getSetting(std::string_view key)
{
    const rt::Descriptor::Table& table = rt::descriptor().description;
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view name)
{
    // The first pair of that name decides, even if it has no value. In "a,1;b;a,2", "a" gives "1",
    // while "b" gives nothing, just like a name that is not there.
    for (const std::string& item : getList(key)) {
        if (const SettingPair pair = SettingPair::parse(item); pair.name == name)
            return pair.value;
    }
    return std::nullopt;
}

std::optional<double> ALSettings::getNumber(std::string_view key)
{
    return rt::parseNumber(getSetting(key).value_or(""));
}

std::vector<std::string> ALSettings::getList(std::string_view key)
{
    const std::optional<std::string> text = getSetting(key);
    return text ? rt::split(*text, ";") : std::vector<std::string>();
}

SettingPair SettingPair::parse(std::string_view item)
{
    // "a,1,x" gives the name "a" and the value "1", and the rest is dropped. The first piece is
    // read unchecked, so `split` has to give at least one piece for any item.
    const std::vector<std::string> pieces = rt::split(item, ",");
    return {pieces[0], pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt};
}

} // namespace host
