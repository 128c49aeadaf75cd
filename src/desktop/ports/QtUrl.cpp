#include "desktop/ports/QtUrl.h"

#include <cctype>

namespace desktop {

QUrl toQUrl(std::string_view url)
{
    const auto isDigitAt = [url](std::size_t at) {
        return at < url.size() && std::isxdigit(static_cast<unsigned char>(url[at]));
    };
    // On meeting one stray "%", Qt would encode all the sound ones a second time.
    QByteArray mended;
    for (std::size_t at = 0; at < url.size(); ++at) {
        mended += url[at];
        if (url[at] == '%' && !(isDigitAt(at + 1) && isDigitAt(at + 2)))
            mended += "25";
    }
    return QUrl::fromEncoded(mended);
}

} // namespace desktop
