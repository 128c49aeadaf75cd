/*
 * Fills the library's symbols, groups and sounds from scene files in two passes: declare parses a
 * file and enters its names, and read then fills in the symbols. Every file must be declared
 * before the first is read, since a clip may name a symbol from any of them. The parsed documents
 * stay in documents_ between the passes, and the elements in styles_ are handles into them.
 * Counters for objects, frames, characters and effects run on across files, so the budgets bind
 * the whole module when one reader reads it all.
 */
#include "runtime/modules/SceneReader.h"

#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"
#include "runtime/display/TextField.h"
#include "runtime/media/SoundLength.h"

#include <algorithm>

namespace rt {
namespace {

/// What the attribute names in a table.
template <class T>
const T& lookUp(const Library::Table<T>& table, const Element& element, const char* attribute)
{
    // A missing or empty attribute fails in required, before the table is searched. The reference
    // returned stays valid as the table grows, because a std::map does not move its entries.
    const auto found = table.find(element.required(attribute));
    if (found == table.end())
        element.fail("the module has no " + element.text(attribute));
    return found->second;
}

// Takes each side that the element lacks from `natural`, without keeping proportions: a width of
// 50 over a natural 200 by 100 gives 50 by 100. With a centred anchor the origin moves back by
// half of the final size, so 100 by 40 starts at -50, -20.
Rect readBox(const Element& element, Size natural)
{
    const Size size{element.number("width", natural.width), element.number("height", natural.height)};
    const bool centred = element.choice("anchor", {"corner", "center"}, false);
    return {centred ? -size.width / 2 : 0, centred ? -size.height / 2 : 0, size.width, size.height};
}

Rect readCrop(const Element& element, const Rect& whole)
{
    if (!element.has("crop"))
        return whole;
    std::vector<double> numbers;
    // A piece that is no number becomes -1 and a wrong count becomes an empty crop, so both meet
    // the checks below instead of needing their own. On a picture 40 wide, "10 0 50 20" is refused
    // because its right edge is at 60.
    for (const std::string& piece : split(element.text("crop"), " "))
        numbers.push_back(parseNumber(piece).value_or(-1));
    const Rect crop = numbers.size() == 4 ? Rect{numbers[0], numbers[1], numbers[2], numbers[3]} : Rect{};
    if (crop.empty() || crop.x < 0 || crop.y < 0 || crop.right() > whole.width || crop.bottom() > whole.height)
        element.failAttribute("crop");
    return crop;
}

ChildPlan::OfShape readRect(const Element& element)
{
    BoxStyle style{.radius = element.number("radius")};
    // The first value of each entry is its place from top to bottom, 0 or 1. A fill alone leaves a
    // single entry.
    if (const auto top = element.color("fill"))
        style.fill.push_back({0, *top});
    if (const auto bottom = element.color("fillBottom"))
        style.fill.push_back({1, *bottom});
    // strokeWidth is read only beside a stroke; without one it has no effect and is not checked
    // either.
    if (const auto stroke = element.color("stroke")) {
        style.stroke = *stroke;
        style.strokeWidth = element.number("strokeWidth", 1);
    }
    return {readBox(element, {}), style};
}

DropShadow readShadow(const Element& element)
{
    const double blur = element.number("blur", 4);
    // Without a color the shadow is black at half opacity. The one blur attribute serves both
    // directions.
    return {element.color("color").value_or(Color{0, 0.5}),
            element.number("distance"),
            element.number("angle", 90),
            blur,
            blur,
            element.number("strength", 1),
            2};
}

Sway readSway(const Element& element)
{
    // The words must stand in the order of the enumerators of Sway::Property, because choice casts
    // the word's index: "alpha" is 2.
    const Sway sway{element.choice("property", {"x", "y", "alpha", "scale", "rotation"}, Sway::Property::Y),
                    element.number("by"), element.number("frames", 60), element.number("phase")};
    if (sway.frames < 1)
        element.failAttribute("frames");
    return sway;
}

// Tells apart the children of a group that describe the group itself. readChild puts them in the
// group's plan, so readSymbol must not take them for display objects.
bool isEffect(const Element& element)
{
    return element.kind() == "shadow" || element.kind() == "sway";
}

} // namespace

void SceneReader::declare(const std::string& file, std::string_view xml)
{
    // Kept for the second pass, and for the styles, whose elements would dangle without their
    // document.
    pugi::xml_document& document = documents_[file];
    xml_.parse(document, xml, file);
    for (const Element& element : Element::root(document, "scene").children()) {
        const std::string name = element.required("name");
        bool isNew = false;
        if (element.kind() == "symbol") {
            // The symbol is entered empty, with only its name, so that clips can point to it
            // before its content is read. try_emplace leaves an earlier entry as it was and
            // reports the clash through isNew. Symbols, styles and sounds have separate tables, so
            // a symbol and a sound may share a name, but two symbols may not, even in different
            // files.
            isNew = library_.symbols.try_emplace(name, Symbol{.name = name}).second;
        } else if (element.kind() == "style") {
            isNew = styles_.try_emplace(name, element).second;
        } else if (element.kind() == "sound") {
            Sound sound{name, library_.otherFiles.take(element.required("src")), element.flag("stream")};
            // Only sounds held whole as effects are judged, and only in a module that is not of
            // the package; streamed ones skip the effect budgets.
            if (!sound.streamed && !library_.otherFiles.isOfPackage())
                checkEffect(element, sound.bytes.read());
            isNew = library_.sounds.try_emplace(name, std::make_shared<Sound>(std::move(sound))).second;
        } else {
            element.fail("unknown element");
        }
        if (!isNew)
            element.fail("the name is used twice");
    }
}

void SceneReader::checkEffect(const Element& element, std::string_view bytes)
{
    // Judged before the effect is read, since reading an effect costs time in proportion to its bytes.
    effectBytes_ += bytes.size();
    if (effectBytes_ > budget::EFFECTS_BYTES)
        budget::overBudget("its effects", "hold", budget::EFFECTS_BYTES, "bytes");
    double seconds = 0;
    try {
        // Judging stops where the effect could no longer be taken, so that a long one costs no more to judge.
        seconds =
            longestSeconds(bytes, std::min<double>(budget::EFFECT_SECONDS, budget::EFFECTS_SECONDS - effectSeconds_));
    } catch (const std::runtime_error& error) {
        element.fail(error.what());
    }
    // The limit for one effect comes before the limit for the sum, so that an effect too long by
    // itself is reported by its file.
    if (seconds > budget::EFFECT_SECONDS)
        budget::overBudget(element.text("src"), "may last", budget::EFFECT_SECONDS, "seconds as an effect");
    effectSeconds_ += seconds;
    if (effectSeconds_ > budget::EFFECTS_SECONDS)
        budget::overBudget("its effects", "may last", budget::EFFECTS_SECONDS, "seconds");
}

void SceneReader::read(const std::string& file)
{
    // The subscripts find what declare has entered; for a name that was not declared they would
    // quietly make an empty entry. Styles and sounds need no second pass.
    for (const Element& element : Element(documents_[file].document_element()).children())
        if (element.kind() == "symbol")
            readSymbol(element, library_.symbols[element.text("name")], 0);
}

// Serves named symbols at depth 0 and groups at one more for each level, so the limit also bounds
// the recursion through readChild and readGroup. Children land in document order, whether they
// stand in a frame or outside of one.
void SceneReader::readSymbol(const Element& element, Symbol& symbol, int depth)
{
    if (depth > static_cast<int>(budget::NESTING))
        element.fail(budget::exceeded("the group", "nests groups", budget::NESTING, "deep"));
    symbol.className = element.text("class");
    symbol.plays = element.flag("play");
    int lastFrame = 0;
    for (const Element& child : element.children()) {
        // lastFrame is carried from frame to frame, which is how an unnumbered frame follows the
        // one before it. At depth 0 a shadow or sway is passed on to readChild, which refuses it
        // as unknown.
        if (child.kind() == "frame")
            readFrame(child, symbol, lastFrame, depth);
        else if (depth == 0 || !isEffect(child))
            symbol.children.push_back(readChild(child, depth));
    }
}

void SceneReader::readFrame(const Element& element, Symbol& symbol, int& lastFrame, int depth)
{
    // Numbers start at 1 and must rise. Frames written as unnumbered, number="10" and unnumbered
    // become 1, 10 and 11; the second adds 9 to frames_, because the gap is stored too.
    const int number = toInt(element.number("number", lastFrame + 1));
    if (number <= lastFrame)
        element.failAttribute("number");
    if (number > static_cast<int>(budget::FRAME_NUMBER))
        element.fail(budget::exceeded("the frame", "comes", budget::FRAME_NUMBER, "frames into its symbol"));
    // Each frame costs memory in every symbol, so a module of many symbols must not number each of them far ahead.
    frames_ += number - lastFrame;
    if (frames_ > budget::FRAMES)
        budget::overBudget("its symbols", "have", budget::FRAMES, "frames");
    lastFrame = number;
    // Comes after both limits, so that a refused number allocates nothing. Frames skipped over are
    // left with default values, without label or stop.
    symbol.frames.resize(number);
    symbol.frames.back() = {element.text("label"), element.flag("stop")};
    for (const Element& child : element.children()) {
        symbol.children.push_back(readChild(child, depth));
        // Set after readChild has returned, as the plan does not know its frame. Children outside
        // of a frame keep the plan's default.
        symbol.children.back().frame = number;
    }
}

ChildPlan SceneReader::readChild(const Element& element, int depth)
{
    // Each child that the scenes describe is held as a plan whether or not it is ever shown, so all of them together
    // have the budget of what one symbol may unfold into.
    if (++objects_ > budget::DISPLAY_OBJECTS)
        budget::overBudget("its scenes", "describe", budget::DISPLAY_OBJECTS, "display objects");
    ChildPlan plan;
    if (element.kind() == "clip")
        plan.content = readClip(element);
    else if (element.kind() == "group")
        plan.content = readGroup(element, depth);
    else if (element.kind() == "picture")
        plan.content = readPicture(element);
    else if (element.kind() == "text")
        plan.content = readText(element);
    else if (element.kind() == "rect")
        plan.content = readRect(element);
    else
        element.fail("unknown element");

    // `scale` is the default for both axes, and either can override it: scale="2" with scaleX="3"
    // gives 3 across and 2 down.
    const double scale = element.number("scale", 1);
    plan.name = element.text("name");
    plan.position = {element.number("x"), element.number("y")};
    plan.scale = {element.number("scaleX", scale), element.number("scaleY", scale)};
    plan.rotation = element.number("rotation");
    plan.alpha = element.number("alpha", 1);
    plan.visible = element.flag("visible", true);
    plan.shownOn = element.text("shownOn");
    plan.takesPointer = element.flag("pointer", true);
    plan.handCursor = element.flag("hand");
    plan.turnsTo = element.text("goto");
    // Only effects are taken here. Other children, such as a clip's sets or a group's objects,
    // belong to the reader that was called for the content above.
    for (const Element& child : element.children()) {
        if (child.kind() == "shadow")
            plan.shadows.push_back(readShadow(child));
        else if (child.kind() == "sway")
            plan.sways.push_back(readSway(child));
    }
    if (plan.shadows.size() + plan.sways.size() > budget::EFFECTS_OF_AN_OBJECT)
        element.fail(budget::exceeded("it", "has", budget::EFFECTS_OF_AN_OBJECT, "shadows and sways"));
    return plan;
}

std::string SceneReader::shownText(std::string_view text)
{
    // Laying a text out costs memory and time in proportion to its length, so all have a budget, as each text has where
    // its field takes it.
    characters_ += characterCount(text);
    if (characters_ > budget::TEXTS_CHARACTERS)
        budget::overBudget("its texts", "hold", budget::TEXTS_CHARACTERS, "characters");
    // Turns a written backslash and n into a line break. The count above is taken before that, so
    // such a pair costs two characters of the budget.
    return replaceAll(text, "\\n", "\n");
}

ChildPlan::OfClip SceneReader::readClip(const Element& element)
{
    // The pointer goes into the library's table, whose entries stay put. The symbol may still be
    // empty here, and one that contains itself is found only by the check that Library runs after
    // all reading.
    ChildPlan::OfClip clip{&lookUp(library_.symbols, element, "symbol"), element.text("frame")};
    for (const Element& set : element.children()) {
        if (set.kind() != "set")
            continue;
        // An absent text gives nullopt, unlike text="", which sets an empty one. An absent src
        // gives a null image.
        clip.overrides.push_back({set.required("name"),
                                  set.has("text") ? std::optional(shownText(set.text("text"))) : std::nullopt,
                                  set.has("src") ? image(set) : nullptr, set.text("frame")});
    }
    return clip;
}

ChildPlan::OfClip SceneReader::readGroup(const Element& element, int depth)
{
    // The reference must survive the groups that readSymbol adds while it fills this one, and the
    // plan keeps a pointer to it afterwards. A std::list moves no elements when it grows; a vector
    // would break both.
    Symbol& group = library_.groups.emplace_back();
    readSymbol(element, group, depth + 1);
    return {&group, element.text("frame")};
}

ChildPlan::OfPicture SceneReader::readPicture(const Element& element) const
{
    const std::shared_ptr<const Image> source = image(element);
    // The crop is settled first, because its size and not the picture's is the natural size of the
    // box: a crop of "0 0 50 40" from a picture of 200 by 100 is shown at 50 by 40 unless width or
    // height says otherwise.
    const Rect crop = readCrop(element, {0, 0, source->size().width, source->size().height});
    return {source, readBox(element, {crop.width, crop.height}), crop, std::max(element.number("slice"), 0.0),
            element.flag("keep", false)};
}

ChildPlan::OfText SceneReader::readText(const Element& element)
{
    ChildPlan::OfText text;
    // The attribute wins over the element's content even when it is empty, and only the content is
    // trimmed.
    text.text = shownText(element.has("text") ? element.text("text") : std::string(trimmed(element.content())));
    text.editable = element.flag("editable");
    // Must come before the measuring below, which depends on the font, size and wrapping that the
    // styles settle.
    applyStyle(element, text, 0);
    // With both sides given nothing needs measuring. With one side or only an anchor, the other
    // sides come from the laid out text: a centred text that measures 80 by 20 gets a box from
    // -40, -10. With none of the three the box is left as it was.
    if (element.has("width") && element.has("height")) {
        text.box = readBox(element, {});
    } else if (element.has("width") || element.has("height") || element.has("anchor")) {
        // Measured as its field will show it.
        TextField measured(text.format,
                           element.has("width") ? std::optional(Rect{0, 0, element.number("width"), 0}) : std::nullopt);
        measured.setWordWrap(text.wrap);
        measured.setText(text.text);
        text.box = readBox(element, measured.textSize());
    }
    return text;
}

// Applies the named style first, and through recursion the style that it starts from, then lets
// the element's own attributes override. If style A sets size 20 and bold, and B starts from A
// with size 30, a text of style B is bold at 30. The depth limit also ends a chain of styles that
// leads back to itself.
void SceneReader::applyStyle(const Element& element, ChildPlan::OfText& text, int depth) const
{
    if (depth > static_cast<int>(budget::NESTING))
        element.fail(budget::exceeded("the style", "starts from styles", budget::NESTING, "deep") + ", or from itself");
    if (element.has("style"))
        applyStyle(lookUp(styles_, element, "style"), text, depth + 1);

    TextFormat& format = text.format;
    if (element.has("font"))
        format.font = element.text("font");
    if (element.has("color")) {
        format.color = *element.color("color");
        // A new color drops the inherited bottom color, which would otherwise blend with a color
        // it was not chosen for. A colorBottom on the same element is read after this and so
        // survives.
        format.colorBottom.reset();
    }
    if (element.has("colorBottom"))
        format.colorBottom = element.color("colorBottom");
    // Here and below, the value so far is the default, so an absent attribute keeps what the
    // styles have set.
    format.size = element.number("size", format.size);
    format.bold = element.flag("bold", format.bold);
    format.outline = element.color("outline").value_or(format.outline);
    format.outlineWidth = element.number("outlineWidth", format.outlineWidth);
    // These words, and those for valign, follow the order of their enumerators, as choice
    // requires.
    format.align = element.choice("align", {"left", "center", "right"}, format.align);
    format.leading = element.number("leading", format.leading);
    format.letterSpacing = element.number("letterSpacing", format.letterSpacing);
    text.verticalAlign = element.choice("valign", {"top", "middle", "bottom"}, text.verticalAlign);
    text.wrap = element.flag("wrap", text.wrap);
}

std::shared_ptr<const Image> SceneReader::image(const Element& element) const
{
    // Library fills the images before any scene is declared, so a name not found here is an error
    // and not merely early. Every use of a picture shares the one image.
    return lookUp(library_.images, element, "src");
}

} // namespace rt
