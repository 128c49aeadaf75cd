#include "runtime/media/font/Charstrings.h"

#include "runtime/base/Budgets.h"

#include <optional>
#include <vector>

namespace rt::font {
namespace {

/// A list of objects: their number, the size of an offset, the offsets, and the objects' bytes, from an offset of 1.
class Index
{
public:
    Index() = default;
    Index(const Bytes& bytes, std::uint64_t at) : bytes_(&bytes), count_(bytes.u16(at))
    {
        if (count_ == 0) {
            end_ = at + 2;
            return;
        }
        size_ = bytes.u8(at + 2);
        if (size_ < 1 || size_ > 4)
            damaged("has a list of objects of offsets of " + std::to_string(size_) + " bytes");
        offsets_ = at + 3;
        data_ = offsets_ + (count_ + 1) * size_ - 1;
        end_ = data_ + offset(count_);
        bytes.need(offsets_, (count_ + 1) * size_);
    }

    std::uint64_t count() const { return count_; }
    std::uint64_t end() const { return end_; }
    Table at(std::uint64_t index) const
    {
        const std::uint64_t begin = offset(index);
        const std::uint64_t end = offset(index + 1);
        if (begin < 1 || end < begin)
            damaged("has a list of objects whose offsets go back");
        bytes_->need(data_ + begin, end - begin);
        return {data_ + begin, end - begin};
    }

private:
    std::uint64_t offset(std::uint64_t index) const { return bytes_->number(offsets_ + index * size_, size_); }

    const Bytes* bytes_ = nullptr;
    std::uint64_t count_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t offsets_ = 0;
    std::uint64_t data_ = 0;
    std::uint64_t end_ = 0;
};

/// The operators of a dictionary that the walk needs, each with its operands, of which it keeps the last two.
constexpr int CHARSTRINGS = 17;
constexpr int PRIVATE = 18;
constexpr int SUBROUTINES = 19;
constexpr int ESCAPE = 12;
constexpr int CHARSTRING_KIND = 1200 + 6;
constexpr int CID_FONT = 1200 + 30;
constexpr int FONT_DICTIONARIES = 1200 + 36;
constexpr int DICTIONARY_SELECTOR = 1200 + 37;

struct Entry
{
    int op = 0;
    std::int64_t last = 0;
    std::int64_t beforeLast = 0;
};

std::vector<Entry> readDictionary(const Bytes& bytes, const Table& table)
{
    std::vector<Entry> entries;
    std::vector<std::int64_t> operands;
    for (std::uint64_t at = table.at; at < table.at + table.length;) {
        const std::uint64_t b0 = bytes.u8(at);
        if (b0 >= 32 && b0 <= 246) {
            operands.push_back(static_cast<std::int64_t>(b0) - 139);
            at += 1;
        } else if (b0 >= 247 && b0 <= 254) {
            const std::int64_t value = static_cast<std::int64_t>((b0 & 3) * 256 + bytes.u8(at + 1) + 108);
            operands.push_back(b0 < 251 ? value : -value);
            at += 2;
        } else if (b0 == 28) {
            operands.push_back(bytes.i16(at + 1));
            at += 3;
        } else if (b0 == 29) {
            operands.push_back(static_cast<std::int32_t>(bytes.u32(at + 1)));
            at += 5;
        } else if (b0 == 30) {
            // A real number, in nibbles up to one of 0xF; none that the walk needs.
            while ((bytes.u8(++at) & 0x0F) != 0x0F && (bytes.u8(at) & 0xF0) != 0xF0) {
            }
            operands.push_back(0);
            at += 1;
        } else {
            const int op = b0 == ESCAPE ? static_cast<int>(1200 + bytes.u8(at + 1)) : static_cast<int>(b0);
            at += b0 == ESCAPE ? 2 : 1;
            const std::size_t count = operands.size();
            entries.push_back({op, count > 0 ? operands[count - 1] : 0, count > 1 ? operands[count - 2] : 0});
            operands.clear();
        }
    }
    return entries;
}

const Entry* find(const std::vector<Entry>& entries, int op)
{
    for (const Entry& entry : entries)
        if (entry.op == op)
            return &entry;
    return nullptr;
}

std::uint64_t offsetIn(const Table& cff, std::int64_t offset)
{
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= cff.length)
        damaged("points outside its CFF table");
    return cff.at + static_cast<std::uint64_t>(offset);
}

/// The local subroutines that a private dictionary names, if any.
std::optional<Index> localSubroutines(const Bytes& bytes, const Table& cff, const Entry* privateEntry)
{
    if (privateEntry == nullptr)
        return {};
    const Table dictionary{offsetIn(cff, privateEntry->last), static_cast<std::uint64_t>(privateEntry->beforeLast)};
    bytes.need(dictionary.at, dictionary.length);
    const std::vector<Entry> entries = readDictionary(bytes, dictionary);
    const Entry* subroutines = find(entries, SUBROUTINES);
    if (subroutines == nullptr)
        return {};
    return Index(bytes, offsetIn(cff, privateEntry->last + subroutines->last));
}

/// A subroutine's number is biased by an amount that grows with how many there are.
std::int64_t bias(const Index* subroutines)
{
    const std::uint64_t count = subroutines == nullptr ? 0 : subroutines->count();
    return count < 1240 ? 107 : count < 33900 ? 1131 : 32768;
}

/// Runs a glyph's charstring far enough to follow its calls: the numbers that it pushes, which name subroutines; its
/// stems, whose number says how long a mask of them is; and its operators, each of which empties the stack.
class GlyphRun
{
public:
    GlyphRun(const Bytes& bytes, const Index& globals, const Index* locals, std::uint64_t& operators)
        : bytes_(bytes), globals_(globals), locals_(locals), operators_(operators)
    {
    }

    void run(const Table& charstring) { run(charstring, 0); }

private:
    /// The format's own limits of numbers on the stack, and of stems, whose mask has a bit for each.
    static constexpr std::size_t STACK = 48;
    static constexpr std::uint64_t STEMS = 96;
    /// Numbers are held as the format's fixed ones, of 16 bits after the point.
    static constexpr std::int64_t ONE = 1 << 16;

    /// Whether the glyph ended, within the subroutine or after it.
    bool run(const Table& code, std::uint64_t depth)
    {
        for (std::uint64_t at = code.at; at < code.at + code.length;) {
            const std::uint64_t b0 = bytes_.u8(at);
            if (b0 >= 32 || b0 == 28) {
                at += push(at, b0);
                continue;
            }
            if (++operators_ > budget::FONT_OUTLINE_OPERATIONS)
                budget::overBudget("the font's outlines", "take", budget::FONT_OUTLINE_OPERATIONS, "operators");
            at += 1;
            switch (b0) {
            case 1: // hstem, vstem, hstemhm, vstemhm
            case 3:
            case 18:
            case 23:
                addStems();
                break;
            case 19: // hintmask, cntrmask: stems may come before them without an operator of their own
            case 20:
                addStems();
                at += (stems_ + 7) / 8;
                break;
            case 10: // callsubr, callgsubr
            case 29:
                if (call(b0 == 10 ? locals_ : &globals_, depth))
                    return true;
                continue;
            case 11: // return
                return false;
            case 14: // endchar, which with four numbers more draws an accented letter of two other glyphs
                return true;
            case ESCAPE:
                escape(bytes_.u8(at));
                at += 1;
                break;
            default:
                break;
            }
            stack_.clear();
        }
        return false;
    }

    void addStems()
    {
        stems_ += stack_.size() / 2;
        if (stems_ > STEMS)
            damaged("has a glyph of more stems than its format allows");
    }

    std::uint64_t push(std::uint64_t at, std::uint64_t b0)
    {
        if (stack_.size() == STACK)
            damaged("has a glyph of more numbers than its format allows");
        if (b0 == 28) {
            stack_.push_back(bytes_.i16(at + 1) * ONE);
            return 3;
        }
        if (b0 == 255) {
            stack_.push_back(static_cast<std::int32_t>(bytes_.u32(at + 1)));
            return 5;
        }
        if (b0 <= 246) {
            stack_.push_back((static_cast<std::int64_t>(b0) - 139) * ONE);
            return 1;
        }
        const std::int64_t value = static_cast<std::int64_t>((b0 - 247) % 4 * 256 + bytes_.u8(at + 1) + 108);
        stack_.push_back((b0 < 251 ? value : -value) * ONE);
        return 2;
    }

    bool call(const Index* subroutines, std::uint64_t depth)
    {
        if (stack_.empty() || subroutines == nullptr)
            damaged("calls a subroutine that it lacks");
        // A number with a fraction would be rounded one way or the other.
        if (stack_.back() % ONE != 0)
            damaged("calls a subroutine by a number that is not whole");
        const std::int64_t number = stack_.back() / ONE + bias(subroutines);
        stack_.pop_back();
        if (number < 0 || static_cast<std::uint64_t>(number) >= subroutines->count())
            damaged("calls a subroutine that it lacks");
        if (depth + 1 > budget::FONT_SUBROUTINE_NESTING)
            budget::overBudget("a glyph of the font", "nests", budget::FONT_SUBROUTINE_NESTING,
                               "levels of subroutines");
        if (++calls_ > budget::FONT_GLYPH_CALLS)
            budget::overBudget("a glyph of the font", "makes", budget::FONT_GLYPH_CALLS,
                               "calls of subroutines once they are expanded");
        return run(subroutines->at(static_cast<std::uint64_t>(number)), depth + 1);
    }

    /// The operators of two bytes. Those of a flex draw, and dotsection is nothing; the rest compute with the stack,
    /// and so could compute the number of a subroutine, even from a random number, which no walk of a glyph's bytes
    /// can follow. No text font uses them.
    static void escape(std::uint64_t op)
    {
        if (op != 0 && (op < 34 || op > 37))
            damaged("has a glyph that computes with its numbers");
    }

    const Bytes& bytes_;
    const Index& globals_;
    const Index* locals_;
    std::uint64_t& operators_;
    std::vector<std::int64_t> stack_;
    std::uint64_t stems_ = 0;
    std::uint64_t calls_ = 0;
};

/// Which font dictionary, and so which local subroutines, each glyph of a font of CIDs takes.
std::vector<std::uint64_t> selectDictionaries(const Bytes& bytes, std::uint64_t at, std::uint64_t glyphs,
                                              std::uint64_t dictionaries)
{
    std::vector<std::uint64_t> selected(glyphs);
    const std::uint64_t format = bytes.u8(at);
    if (format == 0) {
        for (std::uint64_t glyph = 0; glyph < glyphs; ++glyph)
            selected[glyph] = bytes.u8(at + 1 + glyph);
    } else if (format == 3) {
        const std::uint64_t ranges = bytes.u16(at + 1);
        for (std::uint64_t range = 0; range < ranges; ++range) {
            const std::uint64_t record = at + 3 + 3 * range;
            const std::uint64_t last = std::min(bytes.u16(record + 3), glyphs);
            for (std::uint64_t glyph = bytes.u16(record); glyph < last; ++glyph)
                selected[glyph] = bytes.u8(record + 2);
        }
    } else {
        damaged("selects the dictionaries of its glyphs in an unknown way");
    }
    for (const std::uint64_t dictionary : selected)
        if (dictionary >= dictionaries)
            damaged("selects a dictionary that it lacks");
    return selected;
}

/// The lists and dictionaries that the walk starts from.
struct Font
{
    Font(const Bytes& bytes, const Table& cff)
        : names(bytes, offsetIn(cff, bytes.u8(cff.at + 2))), tops(bytes, names.end()), strings(bytes, tops.end()),
          globals(bytes, strings.end())
    {
        if (tops.count() == 0)
            damaged("has no font in its CFF table");
        top = readDictionary(bytes, tops.at(0));
        const Entry* found = find(top, CHARSTRINGS);
        if (found == nullptr)
            damaged("has no charstrings");
        if (const Entry* kind = find(top, CHARSTRING_KIND); kind != nullptr && kind->last != 2)
            damaged("has charstrings of another kind");
        charstrings = Index(bytes, offsetIn(cff, found->last));
    }

    Index names;
    Index tops;
    Index strings;
    Index globals;
    std::vector<Entry> top;
    Index charstrings;
};

} // namespace

std::uint64_t countCharstrings(const Bytes& bytes, const Table& cff)
{
    return Font(bytes, cff).charstrings.count();
}

void walkCharstrings(const Bytes& bytes, const Table& cff, std::uint64_t& operators)
{
    const Font font(bytes, cff);
    const Index& glyphs = font.charstrings;
    const std::vector<Entry>& top = font.top;

    // Each glyph's local subroutines: the font's own, or those of the dictionary that a font of CIDs selects for it.
    std::vector<std::optional<Index>> locals;
    std::vector<std::uint64_t> selected(glyphs.count(), 0);
    if (find(top, CID_FONT) == nullptr) {
        locals.push_back(localSubroutines(bytes, cff, find(top, PRIVATE)));
    } else {
        const Entry* dictionaries = find(top, FONT_DICTIONARIES);
        const Entry* selector = find(top, DICTIONARY_SELECTOR);
        if (dictionaries == nullptr || selector == nullptr)
            damaged("has a font of CIDs without its dictionaries");
        const Index fonts(bytes, offsetIn(cff, dictionaries->last));
        for (std::uint64_t font = 0; font < fonts.count(); ++font) {
            const std::vector<Entry> entries = readDictionary(bytes, fonts.at(font));
            locals.push_back(localSubroutines(bytes, cff, find(entries, PRIVATE)));
        }
        selected = selectDictionaries(bytes, offsetIn(cff, selector->last), glyphs.count(), fonts.count());
    }

    for (std::uint64_t glyph = 0; glyph < glyphs.count(); ++glyph) {
        const std::optional<Index>& own = locals[selected[glyph]];
        GlyphRun(bytes, font.globals, own ? &*own : nullptr, operators).run(glyphs.at(glyph));
    }
}

} // namespace rt::font
