#include "runtime/modules/Library.h"

#include "runtime/base/Budgets.h"
#include "runtime/base/Text.h"
#include "runtime/media/TextWork.h"
#include "runtime/modules/SceneReader.h"

#include <algorithm>

namespace rt {
namespace {

/// Runs `read`, and puts the file's name before the reason of any failure.
template <class Read>
void inFile(std::string_view name, Read read)
{
    try {
        read();
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).starts_with(name))
            throw;
        throw std::runtime_error(std::string(name) + ": " + error.what());
    }
}

std::vector<std::string> namesEndingIn(const Archive& archive, std::initializer_list<std::string_view> endings)
{
    std::vector<std::string> names = archive.names();
    std::erase_if(names, [&](const std::string& name) {
        return std::ranges::none_of(endings, [&](std::string_view ending) { return name.ends_with(ending); });
    });
    return names;
}

/// Texts are judged before they are shown, when the window's density is not known.
constexpr Point DESIGN_DENSITY{1, 1};

/// Work past the budget counts as just past it, so that sums of a few such stay far from overflowing.
std::uint64_t capped(std::uint64_t work)
{
    return std::min(work, budget::TEXTS_PAINTING_WORK + 1);
}

/// Refuses symbols that could never be built, or that would cost more than a budget once built: those that contain
/// themselves, or unfold into too many display objects, sways, texts or characters of text, or texts too dear to paint.
/// All frames count, and so does every clip inside a clip, each time that it is placed, so that no frame that a symbol
/// may show passes a budget.
class SymbolChecker
{
public:
    struct Extent
    {
        std::uint64_t objects = 1;
        std::uint64_t sways = 0;
        std::uint64_t texts = 0;
        std::uint64_t characters = 0;
        /// 1 for a symbol without clips, 0 for a child that is no clip.
        std::uint64_t depth = 0;
        /// What painting the letters of its texts costs at the design's density, and one of its dearest letter.
        std::uint64_t painting = 0;
        std::uint64_t dearestLetter = 0;
    };

    Extent check(const Symbol& symbol, std::uint64_t around = 0)
    {
        const auto [known, isNew] = extents_.try_emplace(&symbol);
        if (!isNew && !known->second)
            fail(symbol, "contains itself");
        if (known->second)
            return *known->second;
        // Before going deeper, so that a long chain of symbols cannot exhaust the stack.
        if (around >= budget::NESTING)
            budget::overBudget(nameOf(symbol), "nests clips", budget::NESTING, "deep");

        Extent extent{.depth = 1};
        for (const ChildPlan& child : symbol.children) {
            const Extent inner = ofChild(child, around);
            extent = {extent.objects + inner.objects,
                      extent.sways + inner.sways,
                      extent.texts + inner.texts,
                      extent.characters + inner.characters,
                      std::max(extent.depth, inner.depth + 1),
                      extent.painting + inner.painting,
                      std::max(extent.dearestLetter, inner.dearestLetter)};
            // Checked at every step, so that the sums stay far from overflowing.
            if (extent.depth > budget::NESTING)
                budget::overBudget(nameOf(symbol), "nests clips", budget::NESTING, "deep");
            if (extent.objects > budget::DISPLAY_OBJECTS)
                budget::overBudget(nameOf(symbol), "unfolds to", budget::DISPLAY_OBJECTS, "display objects");
            if (extent.sways > budget::SWAYS)
                budget::overBudget(nameOf(symbol), "unfolds to", budget::SWAYS, "sways");
            if (extent.texts > budget::TEXT_FIELDS)
                budget::overBudget(nameOf(symbol), "unfolds to", budget::TEXT_FIELDS, "texts");
            if (extent.characters > budget::TEXTS_CHARACTERS)
                budget::overBudget(nameOf(symbol), "unfolds to texts of", budget::TEXTS_CHARACTERS, "characters");
            if (extent.painting > budget::TEXTS_PAINTING_WORK)
                budget::overBudget(nameOf(symbol), "unfolds to texts that take", budget::TEXTS_PAINTING_WORK,
                                   "pixels of painting");
        }
        known->second = extent;
        return extent;
    }

private:
    Extent ofChild(const ChildPlan& child, std::uint64_t around)
    {
        Extent extent;
        if (const auto* clip = std::get_if<ChildPlan::OfClip>(&child.content)) {
            extent = check(*clip->symbol, around + 1);
            // A text that an instance sets takes the place of one of the symbol's own. Both count, which errs on the
            // side of the budget, and the one set is painted as the symbol's dearest letters would be.
            for (const Override& override : clip->overrides) {
                const std::uint64_t characters = override.text ? characterCount(*override.text) : 0;
                extent.characters += characters;
                extent.painting += capped(characters * extent.dearestLetter);
            }
        } else if (const auto* text = std::get_if<ChildPlan::OfText>(&child.content)) {
            const TextRun run{text->text, text->format};
            extent.texts = 1;
            extent.characters = characterCount(text->text);
            extent.painting = capped(paintingWork({&run, 1}, DESIGN_DENSITY));
            extent.dearestLetter = capped(paintingWork(std::vector<TextRun>{{"a", text->format}}, DESIGN_DENSITY));
        }
        extent.sways += child.sways.size();
        return extent;
    }

    static std::string nameOf(const Symbol& symbol)
    {
        return symbol.name.empty() ? "a group" : "symbol " + symbol.name;
    }

    [[noreturn]] static void fail(const Symbol& symbol, const std::string& reason)
    {
        throw std::runtime_error(nameOf(symbol) + " " + reason);
    }

    /// No extent yet while the symbol is being checked.
    std::map<const Symbol*, std::optional<Extent>> extents_;
};

} // namespace

Library::Library(Archive archive) : otherFiles(std::move(archive))
{
    XmlBudget xml;
    const std::string manifestXml = otherFiles.take(Manifest::FILE_NAME).read();
    inFile(Manifest::FILE_NAME, [&] { manifest = Manifest::parse(manifestXml, xml); });

    // Trying out the package's own pictures, whose checksums are right, would be most of the time that a start takes.
    // Others are checked one after another, so all of them together are kept to a budget of the main thread's time.
    const auto check = otherFiles.isOfPackage() ? Image::Check::Header : Image::Check::Whole;
    std::uint64_t checkingWork = 0;
    for (const std::string& name : namesEndingIn(otherFiles, {".png", ".jpg"})) {
        const auto spend = [&](const PictureInfo& info) {
            checkingWork += info.checkingWork;
            if (checkingWork > budget::PICTURES_CHECKING_WORK)
                budget::overBudget(name + " and the pictures before it", "take", budget::PICTURES_CHECKING_WORK,
                                   "pixels of checking");
        };
        inFile(name, [&] { images[name] = Image::fromBytes(otherFiles.take(name), check, spend); });
    }

    // Scenes use each other's names, so all are declared before any is read.
    SceneReader reader(*this, xml);
    const std::vector<std::string> scenes = namesEndingIn(otherFiles, {".scene.xml"});
    for (const std::string& name : scenes)
        inFile(name, [&] { reader.declare(name, otherFiles.take(name).read()); });
    for (const std::string& name : scenes)
        inFile(name, [&] { reader.read(name); });

    SymbolChecker checker;
    for (const auto& symbol : symbols)
        checker.check(symbol.second);
}

} // namespace rt
