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

/// "the text "Its first words..."", for lines about a text.
std::string quoted(std::string_view text)
{
    constexpr std::size_t SHOWN = 24;
    const std::string_view start = text.substr(0, characterOffset(text, SHOWN));
    return "the text \"" + std::string(start) + (start.size() < text.size() ? "...\"" : "\"");
}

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
    runs_ = {{"", format_}};
    marksAtEnd_ = 0;
    marksLeftOut_ = charactersLeftOut_ = false;
    runs_.front().text = taken(text);
    keepLatest();
}

void TextField::appendText(std::string_view text, const std::optional<TextFormat>& format)
{
    restyle();
    const std::string more = taken(text);
    if (runs_.back().format == format.value_or(format_))
        runs_.back().text += more;
    else if (!more.empty())
        runs_.push_back({more, format.value_or(format_)});
    keepLatest();
}

std::size_t TextField::characters() const
{
    std::size_t count = 0;
    for (const TextRun& run : runs_)
        count += characterCount(run.text);
    return count;
}

/// Every text that a field shows passes here, whatever its source, so that laying it out and shaping it take time in
/// proportion to what real texts need. What is left out is said once for each text set.
std::string TextField::taken(std::string_view text)
{
    // Lines quote the field's text as it would have been.
    const auto given = [&] { return quoted(this->text().append(text)); };
    std::string kept = withMarksInARow(text, budget::COMBINING_MARKS, marksAtEnd_);
    if (kept.size() < text.size() && !std::exchange(marksLeftOut_, true))
        reportError(budget::exceeded(given(), "holds", budget::COMBINING_MARKS, "combining marks in a row") +
                    ", and shows without those past them");
    // A log gives way to its latest lines instead.
    const std::size_t room = budget::TEXT_CHARACTERS - std::min<std::size_t>(characters(), budget::TEXT_CHARACTERS);
    if (scrolledBack_ || characterCount(kept) <= room)
        return kept;
    kept.resize(characterOffset(kept, room));
    if (!std::exchange(charactersLeftOut_, true))
        reportError(budget::exceeded(given(), "holds", budget::TEXT_CHARACTERS, "characters") +
                    ", and shows its first " + budget::describe(budget::TEXT_CHARACTERS, "characters"));
    return kept;
}

void TextField::keepLatest()
{
    const std::size_t held = characters();
    std::size_t excess = held - std::min<std::size_t>(held, budget::TEXT_CHARACTERS);
    while (excess > 0) {
        std::string& oldest = runs_.front().text;
        const std::size_t count = characterCount(oldest);
        if (count > excess || runs_.size() == 1) {
            oldest.erase(0, characterOffset(oldest, excess));
            return;
        }
        excess -= count;
        runs_.erase(runs_.begin());
    }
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
        if (builtByStep() && stage())
            stage()->noteMade(LAYING_OUT_WORK * characters());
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
        reportError(budget::exceeded(quoted(text()), "takes", budget::TEXT_PAINTING_WORK, "pixels of painting") +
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
    // A family's name draws other letters once a font of that family has been registered.
    const std::array faces{static_cast<double>(graphics().fontsRegistered())};
    return digest.add(box_.value_or(Rect{-1, -1, -1, -1})).add(area).add(placing).add(faces).add(boxStyle_).value();
}

} // namespace rt
