#include "ModuleMutator.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

using Files = std::map<std::string, std::string>;
using Random = std::minstd_rand;

std::optional<Files> unpack(const std::uint8_t* data, std::size_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return std::nullopt;
    }
    Files files;
    bool whole = true;
    for (zip_int64_t index = 0; whole && index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t stat;
        zip_file_t* file = zip_stat_index(zip, index, 0, &stat) == 0 ? zip_fopen_index(zip, index, 0) : nullptr;
        // Only what a mutation can afford to copy: the package's modules unpack to a few MiB.
        whole = file && stat.size < (64U << 20);
        if (whole) {
            std::string bytes(stat.size, '\0');
            whole = zip_fread(file, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
            files[stat.name] = std::move(bytes);
        }
        if (file)
            zip_fclose(file);
    }
    zip_discard(zip);
    return whole ? std::optional(std::move(files)) : std::nullopt;
}

std::string pack(const Files& files)
{
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    zip_source_keep(memory);
    for (const auto& [name, bytes] : files) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        // Pictures and sounds are packed already; deflating them again would only make the module grow.
        zip_set_file_compression(zip, index, name.ends_with(".xml") ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
    }
    zip_close(zip);

    zip_stat_t stat;
    zip_source_stat(memory, &stat);
    std::string packed(stat.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, packed.data(), packed.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return packed;
}

template <class T>
const T& pick(const std::vector<T>& among, Random& random)
{
    return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random)];
}

/// Every element below the document's root, which a mutation may change.
std::vector<pugi::xml_node> elementsOf(const pugi::xml_document& document)
{
    std::vector<pugi::xml_node> elements;
    for (const pugi::xpath_node& found : document.document_element().select_nodes(".//*"))
        elements.push_back(found.node());
    return elements;
}

/// What a scene may name, for the children that a mutation adds.
struct Vocabulary
{
    std::vector<std::string> symbols;
    std::vector<std::string> pictures;
};

/// Numbers past what any real scene has, and the ones at the edges.
const std::vector<std::string> EXTREME_NUMBERS{"0",     "-1",     "0.0001",     "1e-9",        "4000",      "8192",
                                               "10000", "100000", "1e9",        "-1e9",        "1e300",     "nan",
                                               "inf",   "65536",  "2147483648", "-2147483649", "0x7fffffff"};
const std::vector<std::string> NUMBER_ATTRIBUTES{
    "x",      "y",       "width",         "height",       "scale",    "scaleX", "scaleY",     "rotation",
    "alpha",  "size",    "blur",          "distance",     "strength", "by",     "frames",     "phase",
    "number", "leading", "letterSpacing", "outlineWidth", "radius",   "slice",  "strokeWidth"};

/// Up to a few times what a scene's text may hold, of one word, in one of several scripts.
std::string longText(Random& random)
{
    static const std::vector<std::string> words{
        "fen ", "marsh", "\xE6\xB2\xBC", "\xD9\x85", "\n", " ", "W", "\xF0\x9F\x90\xB8", "supercalifragilistic"};
    static const std::vector<std::size_t> lengths{100, 1000, 3999, 3999, 3999, 20000};
    const std::string& word = pick(words, random);
    const std::size_t length = pick(lengths, random);
    std::string text;
    while (text.size() + word.size() <= length)
        text += word;
    return text;
}

/// How many copies: mostly a few, sometimes a thousand.
int manyCopies(Random& random)
{
    return (1 << std::uniform_int_distribution<int>(0, 10)(random)) - 1;
}

/// A child of a kind that costs pixels or work.
std::string costlyChild(const Vocabulary& vocabulary, Random& random)
{
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
    case 0:
        return R"(<text text="Lorem ipsum dolor sit amet" width="1000" height="600" wrap="true"/>)";
    case 1:
        return vocabulary.symbols.empty() ? "" : "<clip symbol=\"" + pick(vocabulary.symbols, random) + "\"/>";
    case 2:
        return R"(<rect width="1000" height="600" fill="#336699"><shadow blur="40" distance="8"/></rect>)";
    case 3:
        return vocabulary.pictures.empty()
                   ? ""
                   : "<picture src=\"" + pick(vocabulary.pictures, random) + R"(" width="4000" height="4000"/>)";
    default:
        return R"(<group><text text="sway"/><sway property="rotation" by="10" frames="2"/></group>)";
    }
}

bool isChild(pugi::xml_node element)
{
    return element.parent() != element.root() && element.parent().parent() != element.root();
}

bool holdsChildren(pugi::xml_node element)
{
    return std::string_view(element.name()) == "symbol" || std::string_view(element.name()) == "group";
}

/// One way in which a scene is changed, and the elements that it applies to.
struct Change
{
    std::function<bool(pugi::xml_node)> appliesTo;
    std::function<void(pugi::xml_node, const Vocabulary&, Random&)> make;
};

const std::vector<Change> CHANGES{
    // Copies of a child beside it; in a symbol that clips show, these multiply with each clip.
    {isChild,
     [](pugi::xml_node element, const Vocabulary&, Random& random) {
         for (int copies = manyCopies(random); copies > 0; --copies)
             element.parent().insert_copy_after(element, element);
     }},
    {[](pugi::xml_node) { return true; },
     [](pugi::xml_node element, const Vocabulary&, Random& random) {
         const std::string& name = pick(NUMBER_ATTRIBUTES, random);
         if (!element.attribute(name.c_str()))
             element.append_attribute(name.c_str());
         element.attribute(name.c_str()).set_value(pick(EXTREME_NUMBERS, random).c_str());
     }},
    {[](pugi::xml_node element) { return std::string_view(element.name()) == "text" || element.attribute("text"); },
     [](pugi::xml_node element, const Vocabulary&, Random& random) {
         if (!element.attribute("text"))
             element.append_attribute("text");
         element.attribute("text").set_value(longText(random).c_str());
     }},
    {holdsChildren,
     [](pugi::xml_node element, const Vocabulary& vocabulary, Random& random) {
         pugi::xml_document made;
         if (!made.load_string(costlyChild(vocabulary, random).c_str()))
             return;
         for (int copies = manyCopies(random) + 1; copies > 0; --copies)
             element.append_copy(made.document_element());
     }},
};

Vocabulary vocabularyOf(const Files& files)
{
    Vocabulary vocabulary;
    for (const auto& [name, bytes] : files) {
        if (name.ends_with(".png") || name.ends_with(".jpg"))
            vocabulary.pictures.push_back(name);
        const std::size_t tag = bytes.find("<symbol name=\"");
        for (std::size_t at = tag; at != std::string::npos; at = bytes.find("<symbol name=\"", at + 1)) {
            const std::size_t begin = at + std::strlen("<symbol name=\"");
            vocabulary.symbols.push_back(bytes.substr(begin, bytes.find('"', begin) - begin));
        }
    }
    return vocabulary;
}

std::string mutateBytes(std::string bytes, std::size_t maxSize)
{
    const std::size_t size = bytes.size();
    bytes.resize(std::max(maxSize, size));
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

/// One document changed, or nothing when it does not parse.
std::optional<std::string> mutateDocument(const std::string& text, const Vocabulary& vocabulary, Random& random)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments))
        return std::nullopt;
    const Change& change = pick(CHANGES, random);
    std::vector<pugi::xml_node> elements = elementsOf(document);
    std::erase_if(elements, [&](pugi::xml_node element) { return !change.appliesTo(element); });
    if (elements.empty())
        return std::nullopt;
    change.make(pick(elements, random), vocabulary, random);
    std::ostringstream written;
    document.save(written, "", pugi::format_raw);
    return written.str();
}

} // namespace

std::size_t mutateModule(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed)
{
    Random random(seed);
    std::optional<Files> files = unpack(data, size);
    std::vector<std::string> documents;
    if (files)
        for (const auto& [name, bytes] : *files)
            if (name.ends_with(".xml"))
                documents.push_back(name);
    if (documents.empty() || std::uniform_int_distribution<int>(0, 99)(random) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    // A change that finds nothing to apply to in one document is tried in another, and in the end the bytes of one
    // are changed: a module that no longer opens would teach the fuzzer nothing.
    const Vocabulary vocabulary = vocabularyOf(*files);
    std::optional<std::string> changed;
    std::string* document = nullptr;
    for (int attempt = 0; attempt < 8 && !changed; ++attempt) {
        document = &(*files)[pick(documents, random)];
        // Sometimes the bytes of the document alone, with the dictionary's words, which reach the reader's errors.
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0)
            changed = mutateBytes(*document, document->size() + 256);
        else
            changed = mutateDocument(*document, vocabulary, random);
    }
    *document = changed ? std::move(*changed) : mutateBytes(*document, document->size() + 256);

    const std::string packed = pack(*files);
    if (packed.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, packed.data(), packed.size());
    return packed.size();
}

} // namespace fuzz
