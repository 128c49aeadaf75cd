#include "Measure.h"

#include "runtime/base/Budgets.h"
#include "runtime/data/Json.h"
#include "runtime/data/Xml.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace rt::budget;

/// Texts of nearly as many values as a JSON text may hold, in the shapes that cost a reader the most for their length:
/// an object of empty objects, as the game's store might be, and a list of numbers.
std::string jsonOf(std::string_view shape)
{
    const bool objects = shape == "empty-objects";
    std::string text = objects ? "{" : "[";
    for (std::uint64_t n = 0; n < (objects ? JSON_VALUES / 2 : JSON_VALUES - 1); ++n) {
        if (n > 0)
            text += ',';
        text += objects ? "\"k" + std::to_string(n) + "\":{}" : "0";
    }
    return text + (objects ? "}" : "]");
}

void readJson(benchmark::State& state, const std::string& shape)
{
    const std::string text = jsonOf(shape);
    std::vector<double> times;
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        times.push_back(bench::processorSecondsFor([&] {
            const rt::Value value = rt::parseJson(text);
            held = mallinfo2().uordblks - before;
        }));
    }
    state.counters["json-ms-" + shape] = 1000 * bench::median(times);
    state.counters["json-heap-mib-" + shape] = static_cast<double>(held) / MiB;
}

/// What costs the parser the most within the budgets: all the bytes of XML that a module may hold, in as many
/// nodes, or attributes, as it may have and one long text.
std::string xmlOf(std::string_view shape)
{
    const bool attributes = shape == "attributes";
    std::string text = attributes ? "<a" : "<a>";
    for (std::uint64_t n = 0; n + 10 < XML_NODES; ++n)
        text += attributes ? " b=''" : "<a/>";
    text += attributes ? " c='" : "";
    text.append(XML_BYTES - text.size() - 8, 'x');
    return text + (attributes ? "'/>" : "</a>");
}

/// What the parser holds on the heap for the document, at its peak and after.
void holdXml(benchmark::State& state, const std::string& shape)
{
    const std::string text = xmlOf(shape);
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        pugi::xml_document document;
        try {
            rt::parseXml(document, text, shape);
            state.counters["xml-heap-mib-" + shape] = static_cast<double>(mallinfo2().uordblks - before) / MiB;
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
        }
    }
}

BENCHMARK_CAPTURE(readJson, emptyObjects, std::string("empty-objects"))->Iterations(5);
BENCHMARK_CAPTURE(readJson, numbers, std::string("numbers"))->Iterations(5);
BENCHMARK_CAPTURE(holdXml, attributes, std::string("attributes"))->Iterations(1);
BENCHMARK_CAPTURE(holdXml, nodes, std::string("nodes"))->Iterations(1);

} // namespace
