/*
 * Combines rectangles through their edges and composes, inverts and applies affine transforms,
 * returning new values throughout. Points act as row vectors, so `then` multiplies this matrix on
 * the left of the next.
 */
#include "runtime/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

Rect between(double left, double top, double right, double bottom)
{
    return {left, top, right - left, bottom - top};
}

} // namespace

Rect Rect::united(const Rect& other) const
{
    // An empty rectangle adds nothing, so its position cannot stretch the union; of two empty
    // ones, this one is returned.
    if (empty() || other.empty())
        return other.empty() ? *this : other;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const
{
    const Rect common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
    // Rectangles that are apart give a negative size, and ones that only touch a zero size; both
    // become the zero rectangle.
    return common.empty() ? Rect{} : common;
}

Rect Rect::aligned() const
{
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Matrix Matrix::rotation(double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

Matrix Matrix::then(const Matrix& next) const
{
    const Point origin = next.map(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double det = a * d - b * c;
    // Zero, subnormal, infinite and NaN determinants are all turned away before the divisions
    // below.
    if (!std::isnormal(det))
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::map(const Rect& rect) const
{
    // The centre maps to the centre of the bounds, and absolute values make the extents
    // independent of direction: 4 x 2 turned by 90 degrees becomes 2 x 4.
    const Point middle = map(rect.center());
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Point Matrix::stretch() const
{
    return {std::hypot(a, b), std::hypot(c, d)};
}

} // namespace rt
