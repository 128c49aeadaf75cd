#pragma once

#include "runtime/base/Color.h"

#include <optional>
#include <string>

namespace rt {

enum class Align { Left, Center, Right };

struct TextFormat
{
    /// "Arial", "Cooper Black", "Dosis", or the family of a registered font.
    std::string font = "Arial";
    /// The device's own font of the family `font`, as the system's font matching finds it, in place of the face that
    /// the program carries for that name.
    bool deviceFont = false;
    /// In design pixels.
    double size = 12;
    Color color;
    bool bold = false;
    Align align = Align::Left;
    /// Extra space between lines.
    double leading = 0;
    double letterSpacing = 0;
    /// With this the colour runs from `color` at the top of each line to this at its foot.
    std::optional<Color> colorBottom;
    Color outline;
    /// How far the outline reaches beyond the letters.
    double outlineWidth = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A stretch of text in one format.
struct TextRun
{
    std::string text;
    TextFormat format;
};

} // namespace rt
