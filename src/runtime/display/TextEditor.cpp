/*
 * Gives a text field its caret, selection and keyboard editing. Focus, pointer and key listeners
 * end in `select`, which stores the anchor and caret, or in `replace`, through which typing,
 * pasting and deleting change the text. Drawing and scrolling turn those positions into places
 * through the field's layout. Positions count characters, and `characterOffset` converts them
 * before a string is cut.
 */
#include "runtime/display/TextEditor.h"

#include "runtime/base/Text.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace rt {
namespace {

constexpr double CARET_WIDTH = 1.5;
constexpr Color SELECTION_COLOR{0x4A90E2, 0.5};
/// Keeps a held key or a large paste from filling a one-line field without end.
constexpr std::size_t MAX_LENGTH = 256;

} // namespace

TextEditor::TextEditor(TextField& field, bool editable) : field_(field), editable_(editable)
{
    listeners_ += field.addEventListener(Node::FOCUS_IN, [this] { setFocused(true); });
    listeners_ += field.addEventListener(Node::FOCUS_OUT, [this] { setFocused(false); });
    listeners_ += field.addEventListener(Node::REMOVED_FROM_STAGE, [this] { setFocused(false); });
    listeners_ += field.addEventListener(KeyEvent::DOWN, [this](const KeyEvent& event) { onKey(event); });
    listeners_ += field.addEventListener(PointerEvent::DOWN, [this](const PointerEvent& event) {
        dragging_ = true;
        select(positionAt(event), positionAt(event));
    });
    listeners_ += field.addEventListener(PointerEvent::MOVE, [this](const PointerEvent& event) {
        // No listener here hears the release, so the first move after it ends the drag.
        dragging_ = dragging_ && field_.stage() && field_.stage()->input().pointerIsDown();
        if (dragging_)
            select(anchor_, positionAt(event));
    });
}

std::size_t TextEditor::length() const
{
    return characterCount(field_.text());
}

std::pair<std::size_t, std::size_t> TextEditor::selection() const
{
    // Text set from elsewhere may be shorter than the stored positions: anchor 8 and caret 3 in a
    // text of 5 give 3 to 5.
    return {std::min({anchor_, caret_, length()}), std::min(std::max(anchor_, caret_), length())};
}

std::size_t TextEditor::positionAt(const PointerEvent& event) const
{
    const Point point = field_.fromStage(event.stagePosition);
    const Point origin = field_.textOrigin();
    return field_.layout().positionAt({point.x - origin.x, point.y - origin.y});
}

void TextEditor::select(std::size_t anchor, std::size_t caret)
{
    field_.redraw();
    anchor_ = anchor;
    caret_ = caret;
}

void TextEditor::setFocused(bool focused)
{
    focused_ = focused;
    // On a press, `StageInput` moves the focus before it sends DOWN, so the pressed position then
    // replaces this one.
    select(length(), length());
}

double TextEditor::scrollX() const
{
    if (!editable_ || !focused_)
        return 0;
    const double x = field_.layout().caret(caret_).x;
    // Zero while the caret fits, otherwise just enough to bring it to the edge: in a field 100
    // wide, a caret at 130 gives 130 - 98.5 = 31.5. The inner `max` keeps the upper bound from
    // falling below the lower, which `clamp` does not allow.
    return x - std::clamp(x, 0.0, std::max(field_.localBounds().width - CARET_WIDTH, 0.0));
}

void TextEditor::drawSelection(Canvas& canvas, Point origin) const
{
    if (!focused_)
        return;
    const auto mark = [&](double left, double right, const Rect& line, Color color) {
        canvas.drawBox({origin.x + left, origin.y + line.y, right - left, line.height}, {.fill = {{0, color}}});
    };
    const Rect first = field_.layout().caret(selection().first);
    const Rect last = field_.layout().caret(selection().second);
    const double width = field_.localBounds().width;
    if (first == last) {
        if (editable_)
            mark(first.x, first.x + CARET_WIDTH, first, field_.format().color);
    } else if (first.y == last.y) {
        mark(first.x, last.x, first, SELECTION_COLOR);
    } else {
        // Over several lines, the first is marked to the field's right edge, those between at full
        // width, and the last from the left. With no line between, the middle box has no height.
        mark(first.x, width, first, SELECTION_COLOR);
        mark(0, width, {0, first.bottom(), 0, last.y - first.bottom()}, SELECTION_COLOR);
        mark(0, last.x, last, SELECTION_COLOR);
    }
}

void TextEditor::onKey(const KeyEvent& event)
{
    const auto [from, to] = selection();
    // Without a selection these are the neighbours of the caret: 3 and 5 around 4. With one they
    // are its ends, so the arrows collapse it and Backspace and Delete remove just what is
    // selected.
    const std::size_t before = from == to && from > 0 ? from - 1 : from;
    const std::size_t after = from == to ? std::min(to + 1, length()) : to;
    switch (event.key) {
    case Key::Left:
        return select(before, before);
    case Key::Right:
        return select(after, after);
    case Key::Home:
        return select(0, 0);
    case Key::End:
        return select(length(), length());
    case Key::SelectAll:
        return select(0, length());
    case Key::Copy:
        return copySelection();
    case Key::Cut:
        // In a field that is not editable this still copies, and `replace` then does nothing.
        copySelection();
        return replace(from, to, "");
    case Key::Paste:
        return replace(from, to, windowSystem().clipboardText());
    case Key::Backspace:
        return replace(before, to, "");
    case Key::Delete:
        return replace(from, after, "");
    case Key::Enter:
    case Key::Back:
        if (field_.stage())
            field_.stage()->input().setFocus(nullptr);
        return;
    case Key::Other:
        if (!event.text.empty())
            replace(from, to, event.text);
    }
}

void TextEditor::copySelection() const
{
    const std::string text = field_.text();
    const std::size_t from = characterOffset(text, selection().first);
    const std::size_t to = characterOffset(text, selection().second);
    // An empty selection leaves the clipboard as it was.
    if (from < to)
        windowSystem().setClipboardText(text.substr(from, to - from));
}

void TextEditor::replace(std::size_t from, std::size_t to, std::string_view text)
{
    std::string typed(text);
    // Drops control characters, line breaks and tabs among them. Taken as unsigned, bytes from
    // 0x80 up are not below a space and stay.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    const std::size_t kept = length() - (to - from);
    // Cuts the new text to the room left: 250 characters with 10 selected keep 240, so 16 fit. The
    // inner `min` stops the unsigned subtraction from wrapping when the text is already over the
    // limit.
    typed.resize(characterOffset(typed, MAX_LENGTH - std::min(kept, MAX_LENGTH)));
    if (!editable_ || (from == to && typed.empty()))
        return;

    const std::string old = field_.text();
    field_.setText(old.substr(0, characterOffset(old, from)) + typed + old.substr(characterOffset(old, to)));
    select(from + characterCount(typed), from + characterCount(typed));
    // Sent last, so that listeners find the new text and caret in place.
    field_.dispatchEvent(Event(TextField::CHANGE));
}

} // namespace rt
