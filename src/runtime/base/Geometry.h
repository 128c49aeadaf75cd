#pragma once

#include <optional>

namespace rt {

struct Point
{
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size
{
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct PixelSize
{
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Rect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    /// The smallest rectangle of whole numbers that holds this one.
    Rect aligned() const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    /// Nothing when the transform flattens the plane.
    std::optional<Matrix> inverted() const;
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounds of the transformed rectangle.
    Rect map(const Rect& rect) const;
    /// How much each axis is stretched.
    Point stretch() const;
    /// Neither turned nor mirrored.
    bool upright() const { return b == 0 && c == 0 && a > 0 && d > 0; }

    bool operator==(const Matrix&) const = default;
};

} // namespace rt
