/*
 * Looks up service settings in the descriptor and joins them with paths.
 */
#include "host/core/ServiceSettings.h"

#include "runtime/data/Descriptor.h"

namespace host {

std::string serviceSetting(std::string_view name)
{
    const rt::Descriptor::Table& table = rt::descriptor().settings;
    const auto found = table.find(name);
    return found == table.end() ? std::string() : found->second;
}

std::string serviceUrl(std::string_view name, std::string_view path)
{
    std::string address = serviceSetting(name);
    // An empty base gets no slash, so the path "list" stays "list" and does not become "/list".
    if (!address.empty() && !address.ends_with('/'))
        address += '/';
    return address.append(path);
}

} // namespace host
