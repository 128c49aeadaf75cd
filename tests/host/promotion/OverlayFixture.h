#pragma once

#include "support/HostTest.h"
#include "support/ModuleFiles.h"

namespace test {

/// The application with overlay modules of a test's own making.
class OverlayFixture : public HostTest
{
protected:
    /// A module whose manifest lists every one of its files.
    static std::string assetModule(ModuleFiles files, const std::string& moreRows = {})
    {
        std::string manifest = "<module>" + moreRows;
        for (const auto& file : files)
            manifest += "<asset name='" + file.first + "'/>";
        files["module.xml"] = manifest + "</module>";
        return packModule(files);
    }

    /// `description` is the content of the root element.
    void addOverlay(const std::string& name, const std::string& description)
    {
        putInPackage(name + ".qfm", assetModule({{name + ".xml", "<promotion>" + description + "</promotion>"}}));
    }

    void report(const std::string& state) { game().call("reportGameState", {state}); }

    bool showsText(const std::string& text) const { return std::ranges::count(shownTexts(), text) > 0; }

    /// Where a node is on the stage.
    rt::Rect placeOf(std::string_view path) const
    {
        const rt::Node& node = shown(path);
        return node.stageTransform().map(node.localBounds());
    }
};

} // namespace test
