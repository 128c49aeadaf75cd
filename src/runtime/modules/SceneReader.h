#pragma once

#include "runtime/modules/Element.h"
#include "runtime/modules/Library.h"

namespace rt {

/// Reads scenes (docs/modules.md) into a library that already has its images. Failures are `std::runtime_error`s.
class SceneReader
{
public:
    /// The scenes count against the budget of the module's other XML.
    SceneReader(Library& library, XmlBudget& xml) : library_(library), xml_(xml) {}

    /// Takes note of a scene's symbols, styles and sounds.
    void declare(const std::string& file, std::string_view xml);
    /// Fills in the symbols of a declared scene.
    void read(const std::string& file);

private:
    /// Refuses an effect that would take too much memory decoded, by itself or with those before it.
    void checkEffect(const Element& element, std::string_view bytes);
    void readSymbol(const Element& element, Symbol& symbol, int depth);
    void readFrame(const Element& element, Symbol& symbol, int& lastFrame, int depth);
    ChildPlan readChild(const Element& element, int depth);
    ChildPlan::OfClip readClip(const Element& element);
    ChildPlan::OfClip readGroup(const Element& element, int depth);
    ChildPlan::OfPicture readPicture(const Element& element) const;
    ChildPlan::OfText readText(const Element& element);
    /// A text as it is shown, which counts against the budgets of texts.
    std::string shownText(std::string_view text);
    void applyStyle(const Element& element, ChildPlan::OfText& text, int depth) const;
    std::shared_ptr<const Image> image(const Element& element) const;

    Library& library_;
    XmlBudget& xml_;
    /// Of all symbols and groups so far.
    std::uint64_t frames_ = 0;
    /// Children of all symbols and groups so far.
    std::uint64_t objects_ = 0;
    /// Of all texts so far.
    std::uint64_t characters_ = 0;
    /// The longest that all effects so far may last.
    double effectSeconds_ = 0;
    std::uint64_t effectBytes_ = 0;
    Library::Table<pugi::xml_document> documents_;
    Library::Table<Element> styles_;
};

} // namespace rt
