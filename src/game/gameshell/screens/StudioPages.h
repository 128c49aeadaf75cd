#pragma once

#include <string>

/// The addresses of the studio's two pages, which the module's manifest gives. A build may give none.
namespace game::studio {

/// The studio's web page. Empty where the build gives none, or where the host allows no more-games buttons.
std::string webPage();
/// The studio's page on a social network. Empty where the build gives none.
std::string socialPage();

} // namespace game::studio
