// Characters of typed text as a reader sees them: a letter with its combining marks, an emoji
// with its skin tone or a family joined by zero-width joiners, a flag of two regional
// indicators, a Hangul syllable of jamo. A cut never falls inside one.
#pragma once

#include <cstddef>
#include <string_view>

namespace mx {

/// Code points of a UTF-8 text (bytes that are not part of a sequence count one each).
[[nodiscard]] std::size_t codePoints(std::string_view text);

/// Bytes of `text` to keep so that at most `limit` code points stay and the cut falls between
/// two characters: the last whole character that fits ends it. A character longer than the
/// limit on its own is left out whole, so the kept text may be shorter than the limit, and
/// empty.
[[nodiscard]] std::size_t characterCut(std::string_view text, std::size_t limit);

}  // namespace mx
