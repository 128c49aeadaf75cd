#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string_view>

namespace rt {

/// Parses the XML documents of one input, a module or a server's list, and refuses them once together they pass the
/// budgets of bytes and nodes. That is decided before a document is parsed, so a refusal costs no more than the text.
class XmlBudget
{
public:
    /// Throws `std::runtime_error`, naming the document, when it is no XML or would pass a budget. `name` is a file's
    /// name, or what the text is.
    void parse(pugi::xml_document& document, std::string_view xml, std::string_view name,
               unsigned options = pugi::parse_default);

private:
    std::uint64_t bytes_ = 0;
    std::uint64_t nodes_ = 0;
};

/// The same for a text that is all of its input.
void parseXml(pugi::xml_document& document, std::string_view xml, std::string_view name,
              unsigned options = pugi::parse_default);

} // namespace rt
