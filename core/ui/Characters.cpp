// Character boundaries of UTF-8 text: the extended grapheme cluster rules of Unicode (UAX #29)
// that typed names meet, with the mark tables of GraphemeRanges.h. Prepended marks (a few
// scripts' prefixes) are left out: a cut before one only parts it from the letter it leads.
#include "core/ui/Characters.h"

#include <algorithm>
#include <cstdint>

#include "core/ui/GraphemeRanges.h"

namespace mx {

namespace {

enum class Kind {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    SpacingMark,
    Regional,
    Pictographic,
    L,
    V,
    T,
    LV,
    LVT
};

template <std::size_t N>
bool inTable(const grapheme::CodeRange (&table)[N], std::uint32_t c) {
    const auto* it =
        std::upper_bound(table, table + N, c,
                         [](std::uint32_t v, const grapheme::CodeRange& r) { return v < r.first; });
    return it != table && c <= (it - 1)->last;
}

bool pictographic(std::uint32_t c) {
    // Extended_Pictographic: the emoji blocks and the older symbols that emoji sequences use.
    static constexpr grapheme::CodeRange kPictographic[] = {
        {0xA9, 0xA9},       {0xAE, 0xAE},       {0x203C, 0x203C},   {0x2049, 0x2049},
        {0x2122, 0x2122},   {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},
        {0x231A, 0x231B},   {0x2328, 0x2328},   {0x2388, 0x2388},   {0x23CF, 0x23CF},
        {0x23E9, 0x23F3},   {0x23F8, 0x23FA},   {0x24C2, 0x24C2},   {0x25AA, 0x25AB},
        {0x25B6, 0x25B6},   {0x25C0, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x27BF},
        {0x2934, 0x2935},   {0x2B05, 0x2B07},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
        {0x2B55, 0x2B55},   {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297},
        {0x3299, 0x3299},   {0x1F000, 0x1F1E5}, {0x1F200, 0x1F3FA}, {0x1F400, 0x1FAFF},
        {0x1FC00, 0x1FFFD},
    };
    return inTable(kPictographic, c);
}

Kind kindOf(std::uint32_t c) {
    if (c == '\r') return Kind::CR;
    if (c == '\n') return Kind::LF;
    if (c == 0x200D) return Kind::ZWJ;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) return Kind::Control;
    if (c >= 0x1100 && c <= 0x115F) return Kind::L;
    if (c >= 0xA960 && c <= 0xA97C) return Kind::L;
    if ((c >= 0x1160 && c <= 0x11A7) || (c >= 0xD7B0 && c <= 0xD7C6)) return Kind::V;
    if ((c >= 0x11A8 && c <= 0x11FF) || (c >= 0xD7CB && c <= 0xD7FB)) return Kind::T;
    if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? Kind::LV : Kind::LVT;
    if (c >= 0x1F1E6 && c <= 0x1F1FF) return Kind::Regional;
    if (inTable(grapheme::kExtend, c)) return Kind::Extend;
    if (inTable(grapheme::kSpacingMark, c)) return Kind::SpacingMark;
    if (pictographic(c)) return Kind::Pictographic;
    return Kind::Other;
}

/// The code point at `i` and its length in bytes; a byte that starts no valid sequence is
/// one code point of its own (U+FFFD's kind: Other).
std::uint32_t decode(std::string_view s, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    length = 1;
    if (b < 0x80) return b;
    const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0xFFFD;
    std::uint32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto x = static_cast<unsigned char>(s[i + k]);
        if ((x & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (x & 0x3F);
    }
    length = n;
    return c;
}

/// Walks the text one code point at a time and tells where characters end.
class Boundaries {
public:
    /// Whether a character boundary lies between the code points seen so far and `next`.
    bool breakBefore(Kind next) {
        const bool boundary = !first_ && splits(prev_, next);
        // What `next` leaves behind for the code point after it.
        if (next == Kind::ZWJ) {
            pictureZwj_ = pictureRun_;
            pictureRun_ = false;
        } else {
            pictureRun_ = next == Kind::Pictographic || (pictureRun_ && next == Kind::Extend);
            pictureZwj_ = false;
        }
        regionals_ = next == Kind::Regional ? regionals_ + 1 : 0;
        prev_ = next;
        first_ = false;
        return boundary;
    }

private:
    Kind prev_ = Kind::Other;
    bool first_ = true;
    bool pictureRun_ = false;  ///< a pictograph followed by extenders only, so far
    bool pictureZwj_ = false;  ///< ... and then a zero-width joiner
    int regionals_ = 0;        ///< regional indicators in a row, so far

    [[nodiscard]] bool splits(Kind prev, Kind next) const {
        if (prev == Kind::CR && next == Kind::LF) return false;
        if (prev == Kind::CR || prev == Kind::LF || prev == Kind::Control) return true;
        if (next == Kind::CR || next == Kind::LF || next == Kind::Control) return true;
        // Hangul syllables of leading, vowel and trailing jamo.
        if (prev == Kind::L &&
            (next == Kind::L || next == Kind::V || next == Kind::LV || next == Kind::LVT))
            return false;
        if ((prev == Kind::LV || prev == Kind::V) && (next == Kind::V || next == Kind::T))
            return false;
        if ((prev == Kind::LVT || prev == Kind::T) && next == Kind::T) return false;
        if (next == Kind::Extend || next == Kind::ZWJ || next == Kind::SpacingMark) return false;
        // An emoji sequence: pictograph, extenders, joiner, pictograph.
        if (prev == Kind::ZWJ && next == Kind::Pictographic && pictureZwj_) return false;
        // Regional indicators pair up into flags: an odd one so far joins the next.
        if (prev == Kind::Regional && next == Kind::Regional && regionals_ % 2 == 1) return false;
        return true;
    }
};

}  // namespace

std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n, ++count) decode(text, i, n);
    return count;
}

std::size_t characterCut(std::string_view text, std::size_t limit) {
    Boundaries walk;
    std::size_t kept = 0, seen = 0;
    for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
        const Kind kind = kindOf(decode(text, i, n));
        if (walk.breakBefore(kind)) kept = i;
        if (++seen > limit) return kept;
    }
    return text.size();
}

}  // namespace mx
