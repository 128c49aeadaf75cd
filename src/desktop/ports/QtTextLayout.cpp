/*
 * Turns runs of formatted text into placed lines, measures them and paints them. The constructor
 * joins the runs into one string, notes in spans_ which part has which format, and breaks the
 * lines once; caret, positionAt and draw then only read the finished layout. Inside, places in the
 * text count UTF-16 units, as Qt does, so caret and positionAt convert at the boundary.
 */
#include "desktop/ports/QtTextLayout.h"

#include "desktop/ports/QtConversions.h"
#include "runtime/base/Text.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace desktop {
namespace {

/// Beyond this Qt's fixed-point measures overflow.
constexpr double LONGEST_LINE = 100000;

/// The installed face that stands for a font which the program names.
struct Face
{
    std::string_view name;
    const char* family;
    QFont::Weight weight;
};

// Matched by exact name; a font that is not listed is asked of Qt under its own name.
constexpr std::array FACES{
    Face{"Arial", "Liberation Sans", QFont::Normal},
    Face{"Cooper Black", "URW Bookman", QFont::DemiBold},
    Face{"Dosis", "Dosis", QFont::ExtraBold},
};

// NaN fails the comparison and so becomes the lowest value, which std::clamp would let through.
double bounded(double value, double lowest, double highest)
{
    return value > lowest ? std::min(value, highest) : lowest;
}

QFont fontFor(const rt::TextFormat& format)
{
    // A device font skips the table, even if its name stands there.
    const auto face = format.deviceFont ? FACES.end() : std::ranges::find(FACES, format.font, &Face::name);
    const bool known = face != FACES.end();
    QFont font(known ? QString(face->family) : toQt(format.font));
    const QFont::Weight weight = known ? face->weight : QFont::Normal;
    // Bold only lifts faces of normal weight: "Arial" turns Bold, while "Dosis" stays ExtraBold.
    font.setWeight(format.bold && weight == QFont::Normal ? QFont::Bold : weight);
    // Qt takes whole pixels and refuses sizes below 1, so 12.6 becomes 13 and 0 becomes 1.
    font.setPixelSize(qRound(bounded(format.size, 1, 1000)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, bounded(format.letterSpacing, -100, 100));
    return font;
}

/// Qt measures a word anew for every line that it is broken into, which takes minutes for an endless one.
QTextOption::WrapMode wrapModeFor(const QString& text)
{
    constexpr int LONGEST_WORD = 1000;
    int length = 0;
    for (const QChar character : text) {
        // Only the current word counts: 1000 characters without a space still pass, and one more
        // changes the wrapping of the whole text.
        length = character == u' ' || character == QChar::LineSeparator ? 0 : length + 1;
        if (length > LONGEST_WORD)
            return QTextOption::WrapAnywhere;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Joins the outlines into one path in the layout's coordinates; glyphs and positions run in
// parallel.
QPainterPath pathOf(const QGlyphRun& run)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype index = 0; index < glyphs.size(); ++index)
        path.addPath(run.rawFont().pathForGlyph(glyphs[index]).translated(positions[index]));
    return path;
}

QBrush fillFor(const rt::TextFormat& format, const QTextLine& line, const QRawFont& font)
{
    if (!format.colorBottom)
        return toQt(format.color);
    // The colours run over the height of a capital: with the baseline at 40 and capitals 14 high,
    // from 26 to 40. Beyond those ends the gradient keeps its end colours, so descenders take the
    // bottom one.
    const double baseline = line.y() + line.ascent();
    QLinearGradient gradient(0, baseline - font.capHeight(), 0, baseline);
    gradient.setColorAt(0, toQt(format.color));
    gradient.setColorAt(1, toQt(*format.colorBottom));
    return gradient;
}

} // namespace

// Needs at least one run, since the first supplies the default font, the leading and the
// alignment.
QtTextLayout::QtTextLayout(std::span<const rt::TextRun> runs, double width, bool wrap)
{
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    for (const rt::TextRun& run : runs) {
        // QTextLayout breaks a line at a separator, not at "\n". One character replaces one, so
        // lengths stay the same.
        const QString piece = toQt(run.text).replace(u'\n', QChar::LineSeparator);
        // The runs "ab" and "c" give the spans 0 to 2 and 2 to 3.
        spans_.push_back({static_cast<int>(text.size()), static_cast<int>(piece.size()), run.format});
        QTextCharFormat format;
        format.setFont(fontFor(run.format));
        ranges.append({spans_.back().start, spans_.back().length, format});
        text += piece;
    }

    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrapModeFor(text));
    layout_.setTextOption(option);
    layout_.setFont(fontFor(runs.front().format));
    layout_.setText(text);
    // A single run is already covered by the layout's font.
    if (runs.size() > 1)
        layout_.setFormats(ranges);
    // Otherwise Qt drops the shaped glyphs at endLayout and must shape them again for drawing.
    layout_.setCacheEnabled(true);
    breakLines(bounded(width, 0, LONGEST_LINE), wrap);
}

// Works in two passes, because aligning without a given width needs the widest line, known only
// once all are broken.
void QtTextLayout::breakLines(double width, bool wrap)
{
    const rt::TextFormat& format = spans_.front().format;
    const double leading = bounded(format.leading, -1000, 1000);
    std::vector<double> tops;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(wrap ? width : LONGEST_LINE);
        tops.push_back(tops.empty() ? 0 : size_.height + leading);
        size_ = {std::max(size_.width, line.naturalTextWidth()), tops.back() + line.ascent() + line.descent()};
    }
    layout_.endLayout();

    const double share = format.align == rt::Align::Left ? 0 : format.align == rt::Align::Center ? 0.5 : 1;
    for (int index = 0; index < layout_.lineCount(); ++index) {
        QTextLine line = layout_.lineAt(index);
        const double spare = (width > 0 ? width : size_.width) - line.naturalTextWidth();
        line.setPosition({spare * share, bounded(tops[index], -1e7, 1e7)});
    }
}

rt::Rect QtTextLayout::caret(std::size_t position) const
{
    const std::string utf8 = layout_.text().toStdString();
    // The prefix is converted back to UTF-16, whose length is the cursor position that Qt expects.
    const auto at = static_cast<int>(toQt(utf8.substr(0, rt::characterOffset(utf8, position))).size());
    const QTextLine line = layout_.lineForTextPosition(at);
    return line.isValid() ? rt::Rect{line.cursorToX(at), line.y(), 0, line.height()} : rt::Rect{};
}

std::size_t QtTextLayout::positionAt(rt::Point point) const
{
    // Picks the last line that starts at or above the point; points above the text fall to the
    // first line, those below it to the last.
    int index = 0;
    while (index + 1 < layout_.lineCount() && layout_.lineAt(index + 1).y() <= point.y)
        ++index;
    const int at = layout_.lineAt(index).xToCursor(bounded(point.x, -LONGEST_LINE, LONGEST_LINE));
    // Counts code points, so a surrogate pair is one position.
    return layout_.text().left(at).toUcs4().size();
}

// The painter needs a clip: without one Qt reports an empty rectangle, and lines further down
// would be skipped.
void QtTextLayout::draw(QPainter& painter) const
{
    // All outlines go first, so that none covers a letter of the line above.
    const QRectF visible = painter.clipBoundingRect();
    for (const bool outlines : {true, false}) {
        for (int index = 0; index < layout_.lineCount(); ++index) {
            const QTextLine line = layout_.lineAt(index);
            // Leaves a line's height of margin above and below, for outlines and strokes that
            // reach out of their line.
            if (line.y() - line.height() < visible.bottom() && line.y() + 2 * line.height() > visible.top())
                drawLine(painter, line, outlines);
        }
    }
}

void QtTextLayout::drawLine(QPainter& painter, const QTextLine& line, bool outlines) const
{
    for (const auto& [start, length, format] : spans_) {
        // The part of the span that lies on this line: a span from 5 to 12 on a line from 8 to 20
        // gives 8 to 12.
        const int from = std::max(start, line.textStart());
        const int to = std::min(start + length, line.textStart() + line.textLength());
        if (from >= to || (outlines && format.outlineWidth <= 0))
            continue;
        for (const QGlyphRun& run : line.glyphRuns(from, to - from)) {
            if (outlines) {
                // A pen is centred on the contour and the fill later covers its inner half, so a
                // width of 2 needs a pen of 4.
                const double width = 2 * bounded(format.outlineWidth, 0, 100);
                painter.strokePath(pathOf(run),
                                   QPen(toQt(format.outline), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            } else {
                // The painter's cache of letters keeps this cheap; filling their outlines would cost a page of text
                // many seconds.
                painter.setPen(QPen(fillFor(format, line, run.rawFont()), 0));
                // The run's positions already include the line's place in the layout, hence no
                // offset.
                painter.drawGlyphRun({0, 0}, run);
            }
        }
    }
}

} // namespace desktop
