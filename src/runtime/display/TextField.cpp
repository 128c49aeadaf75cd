#include "runtime/display/TextField.h"

#include "runtime/base/Budgets.h"
#include "runtime/base/Console.h"
#include "runtime/base/Text.h"
#include "runtime/display/PaintContext.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextEditor.h"
#include "runtime/media/TextWork.h"

#include <algorithm>

namespace rt {
namespace {

/// Letters may lean a little out of their line.
constexpr double OVERHANG = 2;
/// What drawing the text into its pixels costs, for each of them, in pixels composited.
constexpr std::uint64_t DRAWING_WORK = 4;
/// What laying out a character costs, in pixels composited: 0.12 µs measured on plain words, and four times that for
/// scripts whose letters join.
constexpr std::uint64_t LAYING_OUT_WORK = 1024;

} // namespace

TextField::TextField(TextFormat format, std::optional<Rect> box)
    : format_(std::move(format)), runs_{{"", format_}}, box_(box)
{
}

TextField::~TextField() = default;

std::string TextField::text() const
{
    std::string all;
    for (const TextRun& run : runs_)
        all += run.text;
    return all;
}

void TextField::setText(std::string_view text)
{
    if (runs_.size() == 1 && runs_.front().text == text && runs_.front().format == format_)
        return;
    restyle();
    runs_ = {{std::string(text), format_}};
}

void TextField::appendText(std::string_view text, const std::optional<TextFormat>& format)
{
    restyle();
    if (runs_.back().format == format.value_or(format_))
        runs_.back().text += text;
    else
        runs_.push_back({std::string(text), format.value_or(format_)});
}

void TextField::setFormat(const TextFormat& format)
{
    format_ = format;
    setText(text());
}

void TextField::setBox(std::optional<Rect> box)
{
    restyle();
    box_ = box;
}

void TextField::setWordWrap(bool wrap)
{
    restyle();
    wrap_ = wrap;
}

void TextField::setVerticalAlign(VerticalAlign align)
{
    redraw();
    verticalAlign_ = align;
}

void TextField::setBoxStyle(BoxStyle style)
{
    redraw();
    boxStyle_ = std::move(style);
}

void TextField::setScrolling()
{
    if (scrolledBack_)
        return;
    redraw();
    scrolledBack_ = 0;
    addEventListener(PointerEvent::WHEEL, [this](const PointerEvent& event) {
        constexpr double STEP = 48;
        redraw();
        const double overflow = std::max(textSize().height - localBounds().height, 0.0);
        scrolledBack_ = std::clamp(*scrolledBack_ + event.wheelSteps * STEP, 0.0, overflow);
    }).detach();
}

void TextField::setInteraction(Interaction interaction)
{
    redraw();
    editor_ = interaction == Interaction::None
                  ? nullptr
                  : std::make_unique<TextEditor>(*this, interaction == Interaction::Editable);
}

Rect TextField::localBounds() const
{
    return box_ ? *box_ : Rect{0, 0, textSize().width, textSize().height};
}

Rect TextField::paintedBounds() const
{
    const Rect painted =
        localBounds().grown(std::max(runs_.front().format.outlineWidth + OVERHANG, boxStyle_.strokeWidth));
    if (editor_ || !boxStyle_.fill.empty() || boxStyle_.strokeWidth > 0)
        return painted;
    // Without a box or a selection to draw, only the letters need pixels, and a shadow. Each line is aligned within the
    // width that the text is laid out in.
    const Size text = textSize();
    const TextFormat& first = runs_.front().format;
    const double share = first.align == Align::Left ? 0 : first.align == Align::Center ? 0.5 : 1;
    const double spare = (box_ ? box_->width : text.width) - text.width;
    const Point origin = textOrigin();
    const Rect letters =
        Rect{origin.x + spare * share - painted.x, origin.y - painted.y, text.width, text.height}.grown(
            first.outlineWidth + OVERHANG);
    // In whole pixels from the corner of the box, so that the letters fall where they would with pixels for all of it.
    return Matrix::translation(painted.x, painted.y).map(letters.aligned()).intersected(painted);
}

Node::Hit TextField::hitContent(Point point)
{
    if (!localBounds().contains(point))
        return {};
    const bool listens = editor_ || scrolledBack_ || hasEventListener(PointerEvent::CLICK);
    return {true, listens ? this : nullptr};
}

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        layout_ = graphics().layOut(runs_, box_ ? box_->width : 0, wrap_ && box_);
        // A clip's frame that is built afresh lays its texts out again at each turn.
        if (builtByStep() && stage()) {
            std::uint64_t characters = 0;
            for (const TextRun& run : runs_)
                characters += characterCount(run.text);
            stage()->noteMade(LAYING_OUT_WORK * characters);
        }
    }
    return *layout_;
}

Point TextField::textOrigin() const
{
    const Rect box = localBounds();
    const double spare = box.height - textSize().height;
    const double x = box.x - (editor_ ? editor_->scrollX() : 0);
    if (scrolledBack_ && spare < 0)
        return {x, box.y + std::min(spare + *scrolledBack_, 0.0)};
    if (verticalAlign_ == VerticalAlign::Top)
        return {x, box.y};
    return {x, box.y + (verticalAlign_ == VerticalAlign::Middle ? spare / 2 : spare)};
}

void TextField::restyle()
{
    redraw();
    layout_.reset();
    refused_ = false;
}

void TextField::redraw()
{
    willChange();
    pixels_.reset();
}

bool TextField::affordable(Point density)
{
    if (paintingWork(runs_, density) <= budget::TEXT_PAINTING_WORK)
        return true;
    if (!refused_) {
        constexpr std::size_t SHOWN = 24;
        const std::string all = text();
        const std::string start = all.substr(0, characterOffset(all, SHOWN));
        reportError(budget::exceeded("the text \"" + start + (start.size() < all.size() ? "...\"" : "\""), "takes",
                                     budget::TEXT_PAINTING_WORK, "pixels of painting") +
                    ", and shows without its letters");
        refused_ = true;
    }
    return false;
}

void TextField::draw(Canvas& canvas, bool letters) const
{
    canvas.drawBox(localBounds(), boxStyle_);
    if (editor_)
        editor_->drawSelection(canvas, textOrigin());
    if (letters)
        canvas.drawText(layout(), textOrigin());
}

void TextField::paintContent(const PaintContext& context)
{
    const Rect area = paintedBounds();
    if (!context.shows(area))
        return;
    if (!pixels_ || !context.suits(*pixels_)) {
        // What a clip's turn built is drawn once for all the times that the clip comes round to it.
        KeptPixels* kept = builtByStep() && stage() ? &stage()->keptPixels() : nullptr;
        const std::optional<std::uint64_t> digest = kept ? keptDigest(area, context.keptDensity()) : std::nullopt;
        pixels_ = digest ? kept->find(*digest) : std::nullopt;
        if (!pixels_) {
            pixels_ = drawPixels(area, context);
            if (digest)
                kept->keep(*digest, *pixels_);
        }
    }
    context.drawBitmap(*pixels_, {area.x, area.y});
}

Bitmap TextField::drawPixels(const Rect& area, const PaintContext& context)
{
    Bitmap pixels = context.createBitmap(area);
    const Point density = pixels.density();
    const Matrix toPixels = Matrix::translation(-area.x, -area.y).then(Matrix::scaling(density.x, density.y));
    const Rect clip = pixels.surface().area();
    // Judged before the letters reach the canvas: what painting them costs grows with their size and outline.
    const bool letters = affordable(density);
    pixels.paint({0, 0, area.width, area.height}, [&](Canvas& canvas) {
        canvas.setState({toPixels, 1, clip});
        draw(canvas, letters);
    });
    if (builtByStep() && context.composition)
        context.composition->made += DRAWING_WORK * pixelsOf(clip);
    return pixels;
}

/// All that its pixels are drawn from, but for what an editor and scrolling change, whose pixels are their own.
std::optional<std::uint64_t> TextField::keptDigest(const Rect& area, Point density) const
{
    if (editor_ || scrolledBack_)
        return std::nullopt;
    KeptPixels::Digest digest;
    for (const TextRun& run : runs_)
        digest.add(run.text).add(run.format);
    const std::array placing{static_cast<double>(wrap_), static_cast<double>(verticalAlign_), density.x, density.y};
    return digest.add(box_.value_or(Rect{-1, -1, -1, -1})).add(area).add(placing).add(boxStyle_).value();
}

} // namespace rt
