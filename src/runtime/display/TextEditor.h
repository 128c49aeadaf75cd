#pragma once

#include "runtime/display/TextField.h"

namespace rt {

/// The caret and the selection of a text field, and what the pointer and the keys do to them.
class TextEditor
{
public:
    TextEditor(TextField& field, bool editable);

    /// How far the text is shifted left to keep the caret in the box.
    double scrollX() const;
    void drawSelection(Canvas& canvas, Point origin) const;

private:
    std::size_t length() const;
    /// The selection's ends in order, within the text as it is now.
    std::pair<std::size_t, std::size_t> selection() const;
    std::size_t positionAt(const PointerEvent& event) const;
    void select(std::size_t anchor, std::size_t caret);
    void setFocused(bool focused);
    void onKey(const KeyEvent& event);
    void copySelection() const;
    void replace(std::size_t from, std::size_t to, std::string_view text);

    TextField& field_;
    bool editable_;
    bool focused_ = false;
    bool dragging_ = false;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    Subscriptions listeners_;
};

} // namespace rt
