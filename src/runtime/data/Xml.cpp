#include "runtime/data/Xml.h"

#include "runtime/base/Budgets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rt {

void XmlBudget::parse(pugi::xml_document& document, std::string_view xml, std::string_view name, unsigned options)
{
    // Every element, text or other node but the last text begins at or after a "<" of its own, and every attribute
    // holds an "=" of its own. The parser keeps a node or an attribute for each, which cost it much the same.
    const std::uint64_t nodes =
        static_cast<std::uint64_t>(std::ranges::count(xml, '<') + std::ranges::count(xml, '=')) + 1;
    // A document that passes a budget by itself is named alone.
    const bool alone = xml.size() > budget::XML_BYTES || nodes > budget::XML_NODES;
    const std::string what = alone ? std::string(name) : std::string(name) + " and the documents before it";
    const char* verb = alone ? "holds" : "hold";
    bytes_ += xml.size();
    nodes_ += nodes;
    if (bytes_ > budget::XML_BYTES)
        budget::overBudget(what, verb, budget::XML_BYTES, "bytes of XML");
    if (nodes_ > budget::XML_NODES)
        budget::overBudget(what, verb, budget::XML_NODES, "XML nodes and attributes");
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), options); !result)
        throw std::runtime_error(std::string(result.description()) + " at byte " + std::to_string(result.offset));
}

void parseXml(pugi::xml_document& document, std::string_view xml, std::string_view name, unsigned options)
{
    XmlBudget().parse(document, xml, name, options);
}

} // namespace rt
