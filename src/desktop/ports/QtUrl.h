#pragma once

#include <QUrl>

#include <string_view>

namespace desktop {

/// Encodes what may not stand in a URL, and leaves what is already percent-encoded as it is.
QUrl toQUrl(std::string_view url);

} // namespace desktop
