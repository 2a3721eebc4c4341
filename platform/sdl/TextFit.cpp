// Greedy word wrapping and shrink-to-fit.
#include "platform/sdl/TextFit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace mx {

namespace {

std::vector<std::string> wrap(const std::string& text, float boxW, int pixels,
                              const TextMeasure& m) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            const std::string longer = line.empty() ? word : line + " " + word;
            if (line.empty() || static_cast<float>(m.width(longer, pixels)) <= boxW) {
                line = longer;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        lines.push_back(line);
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

FittedText layout(const std::string& text, float boxW, int pixels, const TextMeasure& m) {
    FittedText f;
    f.pixels = pixels;
    f.lines = wrap(text, boxW, pixels, m);
    for (const std::string& line : f.lines) f.width = std::max(f.width, m.width(line, pixels));
    f.height = static_cast<int>(f.lines.size()) * m.lineHeight(pixels);
    return f;
}

}  // namespace

FittedText fitText(const std::string& text, float boxW, float boxH, int pixels,
                   const TextMeasure& measure) {
    const int floor = std::min(
        pixels,
        std::max(kSmallestTextPixels,
                 static_cast<int>(std::ceil(static_cast<float>(pixels) * kSmallestTextShare))));
    // A line's height is what fits vertically; a box lower than one line at the size asked for
    // (a label squeezed by its layout) does not shrink a text that fits across.
    const float height = std::max(boxH, static_cast<float>(measure.lineHeight(pixels)));
    for (int px = pixels; px >= floor; --px) {
        FittedText f = layout(text, boxW, px, measure);
        f.fits = static_cast<float>(f.width) <= boxW && static_cast<float>(f.height) <= height;
        if (f.fits || px == floor) return f;
    }
    return layout(text, boxW, floor, measure);
}

}  // namespace mx
