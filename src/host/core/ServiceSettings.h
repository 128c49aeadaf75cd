#pragma once

#include <string>
#include <string_view>

namespace host {

/// An address or key from the descriptor's `settings` (docs/builds.md); empty when the build has none.
std::string serviceSetting(std::string_view name);

/// A service's base address, ending in "/", followed by `path`. In a build without that service the result is no web
/// address, so a request to it fails as if offline.
std::string serviceUrl(std::string_view name, std::string_view path = {});

} // namespace host
