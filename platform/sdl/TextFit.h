// How a label fits its box: on one line at the size asked for when it can, else broken into
// lines at the blanks between words, else smaller, down to a floor that keeps it readable. No
// SDL here: the caller measures with the font it draws with.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mx {

struct FittedText {
    int pixels = 0;                  ///< font size the lines are drawn at
    std::vector<std::string> lines;  ///< top to bottom
    int width = 0, height = 0;       ///< the block of lines, pixels
    bool fits = false;               ///< within the box (false: the floor was not enough)
};

struct TextMeasure {
    /// Width in pixels of one line of text at a font size.
    std::function<int(const std::string& line, int pixels)> width;
    /// Height in pixels of a line at a font size (lines are drawn this far apart).
    std::function<int(int pixels)> lineHeight;
};

/// Smallest share of the size asked for that a text is shrunk to, and the smallest size in
/// pixels, whichever is larger: below those a label is no longer read at a glance.
inline constexpr float kSmallestTextShare = 0.5f;
inline constexpr int kSmallestTextPixels = 9;

/// Lays `text` out in a box of `boxW` by `boxH` pixels, starting at `pixels` and going down one
/// pixel at a time until the words, wrapped greedily, fit. A word wider than the box keeps a
/// line of its own; explicit line breaks are kept.
[[nodiscard]] FittedText fitText(const std::string& text, float boxW, float boxH, int pixels,
                                 const TextMeasure& measure);

}  // namespace mx
