/*
 * Turns a module's XML into a Manifest, taking sizes and names from the root's attributes and the
 * rest from its rows, and refusing rows of an unknown kind.
 */
#include "runtime/modules/Manifest.h"

#include "runtime/modules/Element.h"

namespace rt {

Manifest Manifest::parse(std::string_view xml, XmlBudget& budget)
{
    pugi::xml_document document;
    budget.parse(document, xml, FILE_NAME);
    const Element module = Element::root(document, "module");
    Manifest manifest;
    manifest.size = {module.number("width"), module.number("height")};
    manifest.frameRate = module.number("frameRate", manifest.frameRate);
    manifest.root = module.text("root");
    for (const Element& row : module.children()) {
        if (row.kind() == "property")
            manifest.properties[row.required("name")] = row.text("value");
        else if (row.kind() == "asset")
            manifest.assets.push_back(row.required("name"));
        else
            row.fail("unknown element");
    }
    return manifest;
}

std::string Manifest::property(std::string_view name) const
{
    const auto found = properties.find(name);
    return found == properties.end() ? std::string() : found->second;
}

} // namespace rt
