#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/data/Xml.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// What a module says about itself.
struct Manifest
{
    static constexpr std::string_view FILE_NAME = "module.xml";

    /// Throws `std::runtime_error`, saying what is wrong. The module's other XML counts against the same budget.
    static Manifest parse(std::string_view xml, XmlBudget& budget);

    /// Empty when there is no such property.
    std::string property(std::string_view name) const;

    Size size;
    double frameRate = 30;
    /// The symbol that is shown; empty for a module that only offers assets.
    std::string root;
    std::map<std::string, std::string, std::less<>> properties;
    std::vector<std::string> assets;
};

} // namespace rt
