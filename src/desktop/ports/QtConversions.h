/*
 * Converts geometry, colours and UTF-8 text between the runtime's types and Qt's.
 */
#pragma once

#include "runtime/base/Color.h"
#include "runtime/base/Geometry.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <string_view>

namespace desktop {

inline QRectF toQt(const rt::Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QColor toQt(rt::Color color)
{
    QColor converted = QColor::fromRgb(color.rgb);
    // An alpha of 1.5 becomes 1; a negative one, or NaN, which fails the comparison, becomes 0.
    converted.setAlphaF(static_cast<float>(color.alpha > 0 ? std::min(color.alpha, 1.0) : 0));
    return converted;
}

inline QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline rt::Rect fromQt(const QRectF& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace desktop
