#include "runtime/modules/Library.h"

#include "runtime/base/Budgets.h"
#include "runtime/modules/SceneReader.h"

#include <algorithm>

namespace rt {
namespace {

constexpr int MAX_NESTING = 64;
constexpr std::size_t MAX_NODES_OF_A_SYMBOL = 100000;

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

/// Refuses symbols that could never be built: those that contain themselves, or unfold without measure.
class SymbolChecker
{
public:
    struct Extent
    {
        std::size_t nodes = 1;
        int depth = 1;
    };

    Extent check(const Symbol& symbol, int around = 0)
    {
        const auto [known, isNew] = extents_.try_emplace(&symbol);
        if (!isNew && !known->second)
            fail(symbol, "contains itself");
        if (known->second)
            return *known->second;

        Extent extent{1 + symbol.children.size()};
        for (const ChildPlan& child : symbol.children) {
            if (const auto* clip = std::get_if<ChildPlan::OfClip>(&child.content)) {
                if (around > MAX_NESTING)
                    fail(symbol, "is nested too deeply");
                const Extent inner = check(*clip->symbol, around + 1);
                extent = {extent.nodes + inner.nodes, std::max(extent.depth, inner.depth + 1)};
            }
        }
        if (extent.nodes > MAX_NODES_OF_A_SYMBOL || extent.depth > MAX_NESTING)
            fail(symbol, "unfolds to an absurd size");
        known->second = extent;
        return extent;
    }

private:
    [[noreturn]] static void fail(const Symbol& symbol, const std::string& reason)
    {
        throw std::runtime_error((symbol.name.empty() ? "a group" : "symbol " + symbol.name) + " " + reason);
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
