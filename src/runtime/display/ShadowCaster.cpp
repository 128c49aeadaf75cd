#include "runtime/display/ShadowCaster.h"

#include "runtime/base/Text.h"
#include "runtime/display/PaintContext.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rt {
namespace {

constexpr double MAX_BLUR = 255;
constexpr double MAX_DISTANCE = 4096;
/// More passes of a box blur look no different.
constexpr int MAX_PASSES = 3;
/// A pixel that the object covers whole.
constexpr std::uint32_t COVERED = 255;
/// What drawing the object into pixels of its own and digesting them costs, for each pixel, in pixels composited; and
/// what each pass of the blur and the shading cost besides. Sixteen shadows of the largest blur, cast again from a
/// window-sized object, measured 9.5 ns of processor a pixel of each shadow with one pass and 16 ns with three: some
/// 19 and 32 pixels composited.
constexpr std::uint64_t SILHOUETTE_WORK = 6;
constexpr std::uint64_t PASS_WORK = 6;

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

/// How much the object covers of each real pixel of a bitmap, from 0 to `COVERED`. It covers nothing beyond.
struct Coverage
{
    std::vector<std::uint32_t> values;
    int width = 0;
    int height = 0;

    std::uint32_t at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height ? values[y * width + x] : 0;
    }
};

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

Coverage blurred(Coverage coverage, const DropShadow& shadow, Point density)
{
    for (int pass = 0; pass < shadow.quality; ++pass) {
        boxBlur(coverage.values, coverage.width, 1, coverage.width, static_cast<int>(shadow.blurX * density.x / 2));
        boxBlur(coverage.values, coverage.height, coverage.width, 1, static_cast<int>(shadow.blurY * density.y / 2));
    }
    return coverage;
}

/// The shadow's pixels, worked out once for all the bitmap.
class Shades
{
public:
    explicit Shades(const DropShadow& shadow)
    {
        for (std::uint32_t level = 0; level <= COVERED; ++level) {
            alphas_[level] = static_cast<std::uint32_t>(std::min(level * shadow.strength, 255.0) * shadow.color.alpha);
            const auto channel = [&](int shift) { return (shadow.color.rgb >> shift & 0xFF) * level / 255 << shift; };
            pixels_[level] = level << 24 | channel(16) | channel(8) | channel(0);
        }
    }

    /// Where the blurred coverage is `amount`, of which the share `kept` of `COVERED` shows.
    std::uint32_t operator()(std::uint32_t amount, std::uint32_t kept) const
    {
        return pixels_[alphas_[amount] * kept / COVERED];
    }

private:
    /// By blurred coverage.
    std::array<std::uint32_t, COVERED + 1> alphas_{};
    /// By opacity.
    std::array<std::uint32_t, COVERED + 1> pixels_{};
};

/// Turns a bitmap of the object into its shadow, which is `shift` real pixels away from the object. An outer shadow
/// is the blurred object; an inner one is the blurred space around the object, seen only through the object.
void turnIntoShadow(Bitmap& silhouette, const DropShadow& shadow, int shiftX, int shiftY)
{
    const PixelSize size = silhouette.surface().size();
    const int width = size.width;
    const int height = size.height;
    const std::span<std::uint32_t> pixels = silhouette.surface().pixels();
    Coverage object{{pixels.begin(), pixels.end()}, width, height};
    for (std::uint32_t& value : object.values)
        value >>= 24;
    const Coverage blur = blurred(object, shadow, silhouette.density());
    const Shades shade(shadow);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = y * width + x;
            if (shadow.inner)
                pixels[index] = shade(COVERED - blur.at(x - shiftX, y - shiftY), object.values[index]);
            else
                pixels[index] =
                    shade(blur.values[index], shadow.knockout ? COVERED - object.at(x + shiftX, y + shiftY) : COVERED);
        }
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
        knockout_ |= shadow.knockout;
    }
}

ShadowCaster::~ShadowCaster()
{
    forget();
}

void ShadowCaster::forget()
{
    cast_.clear();
}

Rect ShadowCaster::extend(const Rect& content) const
{
    Rect all = content;
    for (const DropShadow& shadow : shadows_) {
        if (!shadow.inner)
            all = all.united(Matrix::translation(offset(shadow).x, offset(shadow).y).map(blurredArea(content, shadow)));
    }
    return all;
}

void ShadowCaster::paint(Node& node, const PaintContext& context)
{
    const std::size_t ready = prepare(node, context);
    const auto drawShadows = [&](bool inner) {
        for (std::size_t index = 0; index < ready; ++index) {
            if (shadows_[index].inner == inner)
                context.drawBitmap(cast_[index].bitmap, cast_[index].corner);
        }
    };
    drawShadows(false);
    if (!knockout_)
        node.paintContent(context);
    drawShadows(true);
}

std::size_t ShadowCaster::prepare(Node& node, const PaintContext& context)
{
    const Rect content = node.paintedBounds();
    if (content.empty() || !context.shows(extend(content)))
        return 0;
    if (!cast_.empty() && !context.suits(cast_.front().bitmap))
        forget();

    for (std::size_t index = cast_.size(); index < shadows_.size(); ++index) {
        const DropShadow& shadow = shadows_[index];
        const Rect area = blurredArea(content, shadow);
        Bitmap bitmap = context.createBitmap(area);
        const Point density = bitmap.density();
        const Matrix toPixels = Matrix::translation(-area.x, -area.y).then(Matrix::scaling(density.x, density.y));
        const Rect clip = bitmap.surface().area();
        bitmap.paint({0, 0, area.width, area.height}, [&](Canvas& canvas) {
            node.paintContent({canvas, {toPixels, 1, clip}, density});
        });

        // Whole real pixels, so that the shadow lines up with the object that it is cut by.
        const int shiftX = toInt(std::round(offset(shadow).x * density.x));
        const int shiftY = toInt(std::round(offset(shadow).y * density.y));
        const Point corner =
            shadow.inner ? Point{area.x, area.y} : Point{area.x + shiftX / density.x, area.y + shiftY / density.y};
        cast_.push_back({castOnce(node, bitmap, shadow, shiftX, shiftY, context), corner});
    }
    return cast_.size();
}

/// A shadow is made from the object's pixels alone, so one cast for a node that shows the same pixels, as a clip's
/// frame built afresh does, is found again by a digest of them. Only what steps build is kept past its node: what code
/// builds stays as long as code keeps it.
Bitmap ShadowCaster::castOnce(const Node& node, Bitmap silhouette, const DropShadow& shadow, int shiftX, int shiftY,
                              const PaintContext& context)
{
    KeptPixels* kept = node.builtByStep() && node.stage() ? &node.stage()->keptPixels() : nullptr;
    Surface& pixels = silhouette.surface();
    const Point density = silhouette.fullDensity();
    const PixelSize size = pixels.size();
    const std::array blur{shadow.blurX, shadow.blurY, shadow.strength, static_cast<double>(shadow.quality)};
    const std::array kind{static_cast<double>(shadow.inner), static_cast<double>(shadow.knockout)};
    const std::array placing{static_cast<double>(shiftX), static_cast<double>(shiftY), density.x, density.y};
    const Rect area{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    const std::uint64_t digest =
        KeptPixels::Digest().add(pixels.pixels()).add(area).add(shadow.color).add(blur).add(kind).add(placing).value();
    std::optional<Bitmap> found = kept ? kept->find(digest) : std::nullopt;

    std::uint64_t work = SILHOUETTE_WORK;
    if (!found) {
        turnIntoShadow(silhouette, shadow, shiftX, shiftY);
        if (kept)
            kept->keep(digest, silhouette);
        work += PASS_WORK * (shadow.quality + 1);
    }
    if (node.builtByStep() && context.composition)
        context.composition->made += work * pixelsOf(area);
    return found.value_or(silhouette);
}

} // namespace rt
