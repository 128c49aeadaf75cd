#pragma once

#include "runtime/display/Node.h"

namespace rt {

class TextEditor;

enum class VerticalAlign { Top, Middle, Bottom };

/// Text in a box. What does not fit the box's height is cut off.
class TextField : public Node
{
public:
    /// The user has changed the text.
    static constexpr EventType<Event> CHANGE{"change"};

    enum class Interaction { None, Selectable, Editable };

    /// Without a box the field takes the size of its text, with its corner at its origin.
    explicit TextField(TextFormat format = {}, std::optional<Rect> box = {});
    ~TextField() override;

    std::string text() const;
    void setText(std::string_view text);
    /// Adds text in the field's own format, or in another.
    void appendText(std::string_view text, const std::optional<TextFormat>& format = {});
    /// The text in its formats; never empty.
    const std::vector<TextRun>& runs() const { return runs_; }

    const TextFormat& format() const { return format_; }
    /// Becomes the format of all the text there is, and of all to come.
    void setFormat(const TextFormat& format);

    void setBox(std::optional<Rect> box);
    void setWordWrap(bool wrap);
    void setVerticalAlign(VerticalAlign align);
    /// A background or border over the box.
    void setBoxStyle(BoxStyle style);
    /// For logs: text that overflows the box shows its end, and the wheel scrolls it.
    void setScrolling();
    /// An editable field holds one line; Enter ends the editing.
    void setInteraction(Interaction interaction);
    bool selectable() const { return editor_ != nullptr; }

    /// The size of the text as it is laid out.
    Size textSize() const { return layout().size(); }
    Rect localBounds() const override;

protected:
    void paintContent(const PaintContext& context) override;
    Rect paintedBounds() const override;
    Hit hitContent(Point point) override;
    void stageChanged() override { pixels_.reset(); }

private:
    friend class TextEditor;

    /// What the field keeps of a text given to it after the text that it holds.
    std::string taken(std::string_view text);
    /// A log that is past its budget of characters leaves out its oldest.
    void keepLatest();
    std::size_t characters() const;
    const TextLayout& layout() const;
    Point textOrigin() const;
    void restyle();
    void redraw();
    bool affordable(Point density);
    void draw(Canvas& canvas, bool letters) const;
    /// New pixels of `area`, with the text drawn on them, or only its box when its letters would cost too much.
    Bitmap drawPixels(const Rect& area, const PaintContext& context);
    /// A digest of all that its pixels are drawn from, to find them where the stage keeps them.
    std::optional<std::uint64_t> keptDigest(const Rect& area, Point density) const;

    TextFormat format_;
    std::vector<TextRun> runs_;
    std::optional<Rect> box_;
    bool wrap_ = false;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    BoxStyle boxStyle_;
    /// For a scrolling field, how far it has been wound back from the end of its text.
    std::optional<double> scrolledBack_;
    std::unique_ptr<TextEditor> editor_;

    mutable std::unique_ptr<TextLayout> layout_;
    /// The text as last drawn: outlined letters are far dearer to draw than to copy. A short text in a large box
    /// keeps pixels for its letters only, unless the box is drawn too.
    std::optional<Bitmap> pixels_;
    /// The text has been refused for what painting it would cost, and a line has said so.
    bool refused_ = false;
    /// Combining marks that end the text, in a row.
    std::size_t marksAtEnd_ = 0;
    /// Some of the text set, or added since, has been left out for a budget, and a line has said so.
    bool marksLeftOut_ = false;
    bool charactersLeftOut_ = false;
};

} // namespace rt
