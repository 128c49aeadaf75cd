#include "runtime/media/font/GlyphOutlines.h"

#include "runtime/base/Budgets.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace rt::font {
namespace {

/// `head` says whether `loca` holds offsets of two bytes, halved, or of four.
constexpr std::uint64_t LOCA_FORMAT_AT = 50;
/// A glyph begins with its number of contours, negative for one made of other glyphs, and its bounds; a simple one's
/// contours then end at the numbers of their last points.
constexpr std::uint64_t GLYPH_HEADER = 10;
/// Each part of a composite glyph: its flags, its glyph, two offsets and perhaps a transform.
constexpr std::uint64_t PART_HEADER = 4;
constexpr std::uint64_t WORD_OFFSETS = 0x0001;
constexpr std::uint64_t ONE_SCALE = 0x0008;
constexpr std::uint64_t MORE_PARTS = 0x0020;
constexpr std::uint64_t TWO_SCALES = 0x0040;
constexpr std::uint64_t MATRIX = 0x0080;

class OutlineWalk
{
public:
    OutlineWalk(const Bytes& bytes, const FaceTables& tables) : bytes_(bytes), glyf_(tables.get("glyf"))
    {
        const Table& loca = tables.get("loca");
        wide_ = bytes.i16(tables.get("head").at + LOCA_FORMAT_AT) != 0;
        loca_ = loca.at;
        const std::uint64_t offsets = loca.length / (wide_ ? 4 : 2);
        glyphs_ = offsets > 0 ? offsets - 1 : 0;
    }

    std::uint64_t glyphs() const { return glyphs_; }

    void walk()
    {
        for (std::uint64_t glyph = 0; glyph < glyphs_; ++glyph)
            costOf(glyph, 0);
    }

private:
    /// A glyph's points once its parts are expanded, a part counting as one more, and how deep its parts nest.
    struct Cost
    {
        std::uint64_t points = 0;
        std::uint64_t nesting = 0;
    };

    /// `level` parts lie above the glyph in the walk, which no real glyph nests so deep as to pass the budget: that
    /// bounds the walk's depth before any glyph is remembered.
    Cost costOf(std::uint64_t glyph, std::uint64_t level)
    {
        // A glyph that begins past its table or ends before it begins is one of nothing, and one that ends past the
        // table's end is cut short there: the padding of `loca` to four bytes makes such a last entry, and the walk
        // reads nothing outside `glyf`.
        const std::uint64_t at = offset(glyph);
        const std::uint64_t end = std::min(offset(glyph + 1), glyf_.length);
        if (end <= at)
            return {};
        // Glyphs that share their bytes are walked once.
        if (const auto found = costs_.find(at); found != costs_.end())
            return found->second;
        if (level > budget::FONT_GLYPH_NESTING)
            tooDeep();
        if (!walking_.insert(at).second)
            damaged("has a glyph made of itself");
        const std::int64_t contours = bytes_.i16(glyf_.at + at);
        const Cost cost = contours >= 0 ? Cost{simplePoints(glyf_.at + at, glyf_.at + end, contours), 0}
                                        : partsCost(glyf_.at + at, glyf_.at + end, level);
        if (cost.points > budget::FONT_GLYPH_POINTS)
            budget::overBudget("a glyph of the font", "has", budget::FONT_GLYPH_POINTS,
                               "points once its parts are expanded");
        if (cost.nesting > budget::FONT_GLYPH_NESTING)
            tooDeep();
        costs_.emplace(at, cost);
        walking_.erase(at);
        return cost;
    }

    [[noreturn]] static void tooDeep()
    {
        budget::overBudget("a glyph of the font", "nests", budget::FONT_GLYPH_NESTING, "levels of parts");
    }

    std::uint64_t simplePoints(std::uint64_t at, std::uint64_t end, std::int64_t contours) const
    {
        if (contours == 0)
            return 0;
        const std::uint64_t last = at + GLYPH_HEADER + 2 * (contours - 1);
        within(last + 2, end);
        return bytes_.u16(last) + 1;
    }

    Cost partsCost(std::uint64_t at, std::uint64_t end, std::uint64_t level)
    {
        Cost cost;
        std::uint64_t flags = MORE_PARTS;
        for (std::uint64_t part = at + GLYPH_HEADER; flags & MORE_PARTS;) {
            // Parts of glyphs that lie apart take six bytes or more each; glyphs that lie over one another could
            // make the walk read the same parts again and again.
            if (++parts_ > glyf_.length / 6)
                damaged("has glyphs that lie over one another");
            within(part + PART_HEADER, end);
            flags = bytes_.u16(part);
            const std::uint64_t glyph = bytes_.u16(part + 2);
            if (glyph >= glyphs_)
                damaged("has a glyph made of one that it lacks");
            const Cost partCost = costOf(glyph, level + 1);
            cost.points += partCost.points + 1;
            cost.nesting = std::max(cost.nesting, partCost.nesting + 1);
            part += PART_HEADER + (flags & WORD_OFFSETS ? 4 : 2) +
                    (flags & ONE_SCALE    ? 2
                     : flags & TWO_SCALES ? 4
                     : flags & MATRIX     ? 8
                                          : 0);
        }
        return cost;
    }

    static void within(std::uint64_t end, std::uint64_t glyphEnd)
    {
        if (end > glyphEnd)
            damaged("has a glyph cut short");
    }

    std::uint64_t offset(std::uint64_t glyph) const
    {
        return wide_ ? bytes_.u32(loca_ + 4 * glyph) : 2 * bytes_.u16(loca_ + 2 * glyph);
    }

    const Bytes& bytes_;
    Table glyf_;
    std::uint64_t loca_ = 0;
    bool wide_ = false;
    std::uint64_t glyphs_ = 0;
    std::unordered_map<std::uint64_t, Cost> costs_;
    std::unordered_set<std::uint64_t> walking_;
    std::uint64_t parts_ = 0;
};

} // namespace

std::uint64_t countGlyphOutlines(const Bytes& bytes, const FaceTables& tables)
{
    return OutlineWalk(bytes, tables).glyphs();
}

void walkGlyphOutlines(const Bytes& bytes, const FaceTables& tables)
{
    OutlineWalk(bytes, tables).walk();
}

} // namespace rt::font
