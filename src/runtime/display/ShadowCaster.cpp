#include "runtime/display/ShadowCaster.h"

#include "runtime/display/PaintContext.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr double MAX_BLUR = 255;
constexpr double MAX_DISTANCE = 4096;
/// More passes of a box blur look no different.
constexpr int MAX_PASSES = 3;

double within(double value, double lowest, double highest)
{
    return std::isnan(value) ? 0 : std::clamp(value, lowest, highest);
}

Rect blurredArea(const Rect& content, const DropShadow& shadow)
{
    return content.grown(std::max(shadow.blurX, shadow.blurY) * shadow.quality / 2 + 1);
}

Point offset(const DropShadow& shadow)
{
    return Matrix::rotation(shadow.angle).map(Point{shadow.distance, 0});
}

/// Averages every line of coverages over a sliding window. Neighbours are `step` apart, and lines `lineStep`.
void boxBlur(std::span<std::uint32_t> coverage, int length, int step, int lineStep, int radius)
{
    if (radius < 1)
        return;
    std::vector<std::uint32_t> sums(length + 1);
    const int lines = static_cast<int>(coverage.size()) / length;
    for (int line = 0; line < lines; ++line) {
        std::uint32_t* first = &coverage[line * lineStep];
        for (int at = 0; at < length; ++at)
            sums[at + 1] = sums[at] + first[at * step];
        for (int at = 0; at < length; ++at)
            first[at * step] =
                (sums[std::min(at + radius + 1, length)] - sums[std::max(at - radius, 0)]) / (2 * radius + 1);
    }
}

void turnIntoShadow(Bitmap& silhouette, const DropShadow& shadow)
{
    const auto [width, height] = silhouette.surface().size();
    const std::span<std::uint32_t> pixels = silhouette.surface().pixels();
    for (std::uint32_t& pixel : pixels)
        pixel >>= 24;
    for (int pass = 0; pass < shadow.quality; ++pass) {
        boxBlur(pixels, width, 1, width, static_cast<int>(shadow.blurX * silhouette.density().x / 2));
        boxBlur(pixels, height, width, 1, static_cast<int>(shadow.blurY * silhouette.density().y / 2));
    }
    for (std::uint32_t& pixel : pixels) {
        const auto alpha = static_cast<std::uint32_t>(std::min(pixel * shadow.strength, 255.0) * shadow.color.alpha);
        const auto channel = [&](int shift) { return (shadow.color.rgb >> shift & 0xFF) * alpha / 255 << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace

ShadowCaster::ShadowCaster(std::vector<DropShadow> shadows) : shadows_(std::move(shadows))
{
    for (DropShadow& shadow : shadows_) {
        shadow.color.alpha = within(shadow.color.alpha, 0, 1);
        shadow.distance = within(shadow.distance, -MAX_DISTANCE, MAX_DISTANCE);
        shadow.blurX = within(shadow.blurX, 0, MAX_BLUR);
        shadow.blurY = within(shadow.blurY, 0, MAX_BLUR);
        shadow.strength = within(shadow.strength, 0, 255);
        shadow.quality = std::clamp(shadow.quality, 0, MAX_PASSES);
    }
}

Rect ShadowCaster::extend(const Rect& content) const
{
    Rect all = content;
    for (const DropShadow& shadow : shadows_)
        all = all.united(Matrix::translation(offset(shadow).x, offset(shadow).y).map(blurredArea(content, shadow)));
    return all;
}

void ShadowCaster::paint(Node& node, const PaintContext& context)
{
    const Rect content = node.paintedBounds();
    if (content.empty() || !context.shows(extend(content)))
        return;
    if (!blurred_.empty() && !context.suits(blurred_.front()))
        blurred_.clear();

    for (std::size_t index = 0; index < shadows_.size(); ++index) {
        const DropShadow& shadow = shadows_[index];
        const Rect area = blurredArea(content, shadow);
        if (index == blurred_.size()) {
            std::optional<Bitmap> bitmap = context.createBitmap(area);
            if (!bitmap)
                return;
            const Point density = bitmap->density();
            const Matrix toPixels = Matrix::translation(-area.x, -area.y).then(Matrix::scaling(density.x, density.y));
            const Rect clip = bitmap->surface().area();
            bitmap->paint({0, 0, area.width, area.height}, [&](Canvas& canvas) {
                node.paintContent({canvas, {toPixels, 1, clip}, density});
            });
            turnIntoShadow(*bitmap, shadow);
            blurred_.push_back(*bitmap);
        }
        context.drawBitmap(blurred_[index], {area.x + offset(shadow).x, area.y + offset(shadow).y});
    }
}

} // namespace rt
