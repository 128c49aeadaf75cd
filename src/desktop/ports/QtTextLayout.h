#pragma once

#include "runtime/media/Graphics.h"

#include <QTextLayout>

class QPainter;

namespace desktop {

/// Lays text out from the fonts' own measures, without hinting, so that it breaks alike at every window size.
class QtTextLayout final : public rt::TextLayout
{
public:
    QtTextLayout(std::span<const rt::TextRun> runs, double width, bool wrap);

    rt::Size size() const override { return size_; }
    rt::Rect caret(std::size_t position) const override;
    std::size_t positionAt(rt::Point point) const override;

    void draw(QPainter& painter) const;

private:
    struct Span
    {
        int start;
        int length;
        rt::TextFormat format;
    };

    void breakLines(double width, bool wrap);
    void drawLine(QPainter& painter, const QTextLine& line, bool outlines) const;

    QTextLayout layout_;
    std::vector<Span> spans_;
    rt::Size size_;
};

} // namespace desktop
