#pragma once

#include "runtime/display/TextField.h"

#include <variant>

namespace rt {

class Clip;
struct Symbol;

/// Other content for one named child, in one instance of a symbol.
struct Override
{
    std::string name;
    std::optional<std::string> text;
    std::shared_ptr<const Image> image;
    std::string frame;
};

/// An endless gentle swing of one property around its value.
struct Sway
{
    enum class Property { X, Y, Alpha, Scale, Rotation };

    Property property = Property::Y;
    double by = 0;
    double frames = 60;
    double phase = 0;
};

/// One child as a scene describes it.
struct ChildPlan
{
    struct OfClip
    {
        const Symbol* symbol = nullptr;
        /// A number or a label; empty for the first frame.
        std::string frame;
        std::vector<Override> overrides;
    };
    struct OfPicture
    {
        std::shared_ptr<const Image> image;
        Rect box;
        Rect crop;
        double slice = 0;
        bool keepsPixels = false;
    };
    struct OfText
    {
        std::string text;
        TextFormat format;
        std::optional<Rect> box;
        bool wrap = false;
        VerticalAlign verticalAlign = VerticalAlign::Top;
        bool editable = false;
    };
    struct OfShape
    {
        Rect box;
        BoxStyle style;
    };

    std::variant<OfClip, OfPicture, OfText, OfShape> content = OfClip{nullptr, {}, {}};
    /// The one frame that it stands on, or 0 for all.
    int frame = 0;
    std::string name;
    Point position;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// The label of the one frame on which it is visible; empty for all.
    std::string shownOn;
    bool takesPointer = true;
    bool handCursor = false;
    /// The label that a click on it turns to.
    std::string turnsTo;
    std::vector<DropShadow> shadows;
    std::vector<Sway> sways;
};

/// What clips are made from.
struct Symbol
{
    struct Frame
    {
        std::string label;
        bool stops = false;
    };

    std::string name;
    std::string className;
    bool plays = false;
    /// Never empty.
    std::vector<Frame> frames{1};
    /// From back to front.
    std::vector<ChildPlan> children;
};

class SymbolLibrary;

/// All that a clip is built from. A class bound to a symbol passes it on to `Clip` untouched.
struct Blueprint
{
    std::shared_ptr<SymbolLibrary> library;
    const Symbol& symbol;
    std::string name;
    std::vector<Override> overrides;
};

/// The owner of some symbols. Every clip keeps its library alive.
class SymbolLibrary
{
public:
    virtual ~SymbolLibrary() = default;

    /// Makes an object of the class that the blueprint's symbol names.
    virtual std::shared_ptr<Clip> construct(const Blueprint& blueprint) = 0;
};

} // namespace rt
