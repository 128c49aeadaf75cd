#include "runtime/media/font/LayoutTables.h"

#include "runtime/base/Budgets.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace rt::font {
namespace {

/// What one lookup asks for each glyph that it runs over: subtables tried, its own and those of the lookups that its
/// dearest rule runs; how deep lookups call each other; and how many glyphs it may make of one.
struct Work
{
    std::uint64_t lookups = 1;
    std::uint64_t nesting = 0;
    std::uint64_t growth = 1;
};

/// Past any budget, so that sums and products of work stay within their numbers.
constexpr std::uint64_t SATURATED = std::uint64_t{1} << 40;

std::uint64_t add(std::uint64_t a, std::uint64_t b)
{
    return std::min(a + b, SATURATED);
}

std::uint64_t multiply(std::uint64_t a, std::uint64_t b)
{
    return std::min(a * b, SATURATED);
}

/// The kinds of lookups that matter here, of substitution and of positioning.
struct Kinds
{
    std::uint64_t multiple;
    std::uint64_t context;
    std::uint64_t chained;
    std::uint64_t extension;
};
constexpr Kinds SUBSTITUTION{2, 5, 6, 7};
constexpr Kinds POSITIONING{0, 7, 8, 9};

class LayoutWalk
{
public:
    LayoutWalk(const Bytes& bytes, const Table& table, const Kinds& kinds)
        : bytes_(bytes), kinds_(kinds), allowedSteps_(table.length)
    {
        list_ = table.at + bytes.u16(table.at + 8);
        work_.resize(bytes.u16(list_));
        bytes.need(list_ + 2, 2 * work_.size());
    }

    /// The lookups run for each glyph, and the glyphs that one character may become, over all lookups.
    Work walk()
    {
        Work total{0, 0, 1};
        for (std::uint64_t lookup = 0; lookup < work_.size(); ++lookup) {
            const Work work = workOf(lookup, 0);
            total.lookups = add(total.lookups, work.lookups);
            total.nesting = std::max(total.nesting, work.nesting);
            total.growth = multiply(total.growth, work.growth);
        }
        return total;
    }

private:
    struct Remembered
    {
        bool done = false;
        Work work;
    };

    /// `level` lookups call this one in the walk, which bounds its depth before any lookup is remembered; a lookup
    /// that calls itself nests without end.
    Work workOf(std::uint64_t lookup, std::uint64_t level)
    {
        if (lookup >= work_.size())
            damaged("runs a lookup that it lacks");
        if (work_[lookup].done)
            return work_[lookup].work;
        if (level > budget::FONT_LOOKUP_NESTING)
            tooDeep();
        const std::uint64_t at = list_ + bytes_.u16(list_ + 2 + 2 * lookup);
        const std::uint64_t kind = bytes_.u16(at);
        const std::uint64_t subtables = bytes_.u16(at + 4);
        Work work{std::max<std::uint64_t>(subtables, 1), 0, 1};
        for (std::uint64_t index = 0; index < subtables; ++index) {
            step();
            std::uint64_t subtable = at + bytes_.u16(at + 6 + 2 * index);
            std::uint64_t subtableKind = kind;
            if (kind == kinds_.extension) {
                subtableKind = bytes_.u16(subtable + 2);
                subtable += bytes_.u32(subtable + 4);
            }
            const Work more = subtableWork(subtable, subtableKind, level);
            work.lookups = std::max(work.lookups, add(subtables, more.lookups));
            work.nesting = std::max(work.nesting, more.nesting);
            work.growth = std::max(work.growth, more.growth);
        }
        if (work.nesting > budget::FONT_LOOKUP_NESTING)
            tooDeep();
        work_[lookup] = {true, work};
        return work;
    }

    [[noreturn]] static void tooDeep()
    {
        budget::overBudget("the font's layout tables", "nest", budget::FONT_LOOKUP_NESTING, "levels of lookups");
    }

    /// What a subtable's rules run, the dearest rule counted; `lookups` is what it runs besides its own lookup. Many
    /// lookups may share one subtable, which is read once for each kind that names it.
    Work subtableWork(std::uint64_t at, std::uint64_t kind, std::uint64_t level)
    {
        return remembered(subtables_, at << 8 | (kind & 0xFF),
                          [&](std::uint64_t) { return readSubtable(at, kind, level); });
    }

    Work readSubtable(std::uint64_t at, std::uint64_t kind, std::uint64_t level)
    {
        const std::uint64_t format = bytes_.u16(at);
        if (kind == kinds_.multiple)
            return {0, 0, longestSequence(at)};
        if (kind == kinds_.context && format == 3)
            return recordsWork(at + 6 + 2 * bytes_.u16(at + 2), bytes_.u16(at + 4), level);
        if (kind == kinds_.context && (format == 1 || format == 2))
            return ruleSetsWork(at, format == 1 ? 4 : 6, level, false);
        if (kind == kinds_.chained && format == 3)
            return chainedRecordsWork(at + 2, false, level);
        if (kind == kinds_.chained && (format == 1 || format == 2))
            return ruleSetsWork(at, format == 1 ? 4 : 10, level, true);
        return {0, 0, 1};
    }

    /// A multiple substitution's longest sequence of glyphs for one; one that removes a glyph makes none.
    std::uint64_t longestSequence(std::uint64_t at)
    {
        std::uint64_t longest = 1;
        const std::uint64_t sequences = bytes_.u16(at + 4);
        for (std::uint64_t index = 0; index < sequences; ++index, step())
            longest = std::max(longest, bytes_.u16(at + bytes_.u16(at + 6 + 2 * index)));
        return longest;
    }

    /// Sets of rules, whose count lies at `countAt` from the subtable and their offsets after it.
    Work ruleSetsWork(std::uint64_t at, std::uint64_t countAt, std::uint64_t level, bool chained)
    {
        Work work{0, 0, 1};
        const std::uint64_t sets = bytes_.u16(at + countAt);
        for (std::uint64_t index = 0; index < sets; ++index, step())
            if (const std::uint64_t offset = bytes_.u16(at + countAt + 2 + 2 * index); offset != 0)
                work = dearer(work, remembered(ruleSets_, at + offset, [&](std::uint64_t set) {
                                  Work setWork{0, 0, 1};
                                  const std::uint64_t rules = bytes_.u16(set);
                                  for (std::uint64_t rule = 0; rule < rules; ++rule, step())
                                      setWork = dearer(setWork,
                                                       ruleWork(set + bytes_.u16(set + 2 + 2 * rule), level, chained));
                                  return setWork;
                              }));
        return work;
    }

    Work ruleWork(std::uint64_t at, std::uint64_t level, bool chained)
    {
        return remembered(rules_, at, [&](std::uint64_t rule) {
            if (chained)
                return chainedRecordsWork(rule, true, level);
            const std::uint64_t glyphs = bytes_.u16(rule);
            return recordsWork(rule + 4 + 2 * (glyphs > 0 ? glyphs - 1 : 0), bytes_.u16(rule + 2), level);
        });
    }

    /// A chained rule, or a subtable of the third format, is three runs of glyphs, each after its count, of which the
    /// second, the input, may leave out its first, and then its lookup records.
    Work chainedRecordsWork(std::uint64_t at, bool rule, std::uint64_t level)
    {
        std::uint64_t next = at;
        for (int run = 0; run < 3; ++run) {
            const std::uint64_t count = bytes_.u16(next);
            next += 2 + 2 * (run == 1 && rule && count > 0 ? count - 1 : count);
        }
        return recordsWork(next + 2, bytes_.u16(next), level);
    }

    /// Lookup records, each of a position in the input and a lookup to run there: all of them run, one after another.
    Work recordsWork(std::uint64_t at, std::uint64_t records, std::uint64_t level)
    {
        bytes_.need(at, 4 * records);
        Work work{0, 0, 1};
        for (std::uint64_t index = 0; index < records; ++index) {
            step();
            const Work called = workOf(bytes_.u16(at + 4 * index + 2), level + 1);
            work.lookups = add(work.lookups, called.lookups);
            work.nesting = std::max(work.nesting, called.nesting + 1);
            work.growth = multiply(work.growth, called.growth);
        }
        return work;
    }

    /// Each entry that the walk reads of the table's lists. A sound table's lists lie apart, each read once, and their
    /// entries take at least two bytes each; lists that lie over one another could make the walk read the same bytes
    /// again and again.
    void step()
    {
        if (++steps_ > allowedSteps_)
            damaged("has layout tables whose lists lie over one another");
    }

    static Work dearer(const Work& a, const Work& b)
    {
        return {std::max(a.lookups, b.lookups), std::max(a.nesting, b.nesting), std::max(a.growth, b.growth)};
    }

    /// The work of a subtable, a rule or a set of rules, which many offsets may share, read once: `key` is where it
    /// lies, and for a subtable also its kind. Each kind of entry has its own, since the same bytes read as another
    /// kind ask other work.
    template <typename Read>
    static Work remembered(std::unordered_map<std::uint64_t, Work>& works, std::uint64_t key, Read read)
    {
        if (const auto found = works.find(key); found != works.end())
            return found->second;
        const Work work = read(key);
        works.emplace(key, work);
        return work;
    }

    const Bytes& bytes_;
    Kinds kinds_;
    std::uint64_t list_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t allowedSteps_ = 0;
    std::vector<Remembered> work_;
    std::unordered_map<std::uint64_t, Work> subtables_;
    std::unordered_map<std::uint64_t, Work> ruleSets_;
    std::unordered_map<std::uint64_t, Work> rules_;
};

} // namespace

void walkLayoutTables(const Bytes& bytes, const FaceTables& tables)
{
    Work total{0, 0, 1};
    for (const auto& [tag, kinds] : {std::pair{"GSUB", SUBSTITUTION}, std::pair{"GPOS", POSITIONING}}) {
        const Table* table = tables.find(tag);
        if (table == nullptr)
            continue;
        const Work work = LayoutWalk(bytes, *table, kinds).walk();
        total.lookups = add(total.lookups, work.lookups);
        total.growth = multiply(total.growth, work.growth);
    }
    if (total.growth > budget::FONT_GLYPHS_A_CHARACTER)
        budget::overBudget("the font's layout tables", "make", budget::FONT_GLYPHS_A_CHARACTER,
                           "glyphs of one character");
    if (multiply(total.lookups, total.growth) > budget::FONT_SHAPING_STEPS)
        budget::overBudget("the font's layout tables", "ask", budget::FONT_SHAPING_STEPS,
                           "subtables of lookups of the shaper for each character");
}

} // namespace rt::font
