// Picture file checks before decoding.
#include "core/scene/PictureCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>

#include "core/SmallFile.h"

namespace mx {

namespace {

std::uint32_t bigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

std::string pngProblem(const std::string& file) {
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    const SmallFile head = readSmallFile(file, kMaxPngBytes, 24);
    if (!head.ok) return head.problem;
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (head.text.size() < 24 || head.text.compare(0, 8, kSignature, 8) != 0 ||
        head.text.compare(12, 4, "IHDR") != 0)
        return "is not a PNG or SVG picture";
    const std::uint32_t w = bigEndian(head.text, 16), h = bigEndian(head.text, 20);
    const auto side = static_cast<std::uint32_t>(kMaxPictureSide);
    if (w == 0 || h == 0 || w > side || h > side)
        return "declares " + std::to_string(w) + " by " + std::to_string(h) + " pixels (at most " +
               std::to_string(kMaxPictureSide) + " a side)";
    return {};
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A length the decoder turns into a size without a parent to measure from: a positive number,
// in pixels or an absolute unit.
bool positiveLength(const std::string& v) {
    char* end = nullptr;
    const double x = std::strtod(v.c_str(), &end);
    if (end == v.c_str() || !(x > 0) || !std::isfinite(x)) return false;
    const std::string unit(end);
    for (const char* ok : {"", "px", "pt", "pc", "mm", "cm", "in"})
        if (unit == ok) return true;
    return false;
}

// The value of attribute `name` in the tag text `tag` (from after its element name to its
// end), or nullopt.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (isSpace(tag[i]) || tag[i] == '/')) ++i;
        const std::size_t keyStart = i;
        while (i < tag.size() && tag[i] != '=' && !isSpace(tag[i])) ++i;
        const std::string key = tag.substr(keyStart, i - keyStart);
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') {
            if (i == keyStart) ++i;
            continue;
        }
        ++i;
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string::npos) return std::nullopt;
        if (key == name) return tag.substr(i + 1, end - i - 1);
        i = end + 1;
    }
    return std::nullopt;
}

// The decoder needs the picture's own size, and loses memory when it comes out as nothing:
// the <svg> element gives a positive width and height, each either itself or from its viewBox.
std::string sizeProblem(const std::string& tag) {
    const auto width = attribute(tag, "width"), height = attribute(tag, "height");
    double box[4] = {0, 0, 0, 0};
    if (const auto view = attribute(tag, "viewBox")) {
        std::string numbers = *view;
        std::replace(numbers.begin(), numbers.end(), ',', ' ');
        std::istringstream in(numbers);
        for (double& b : box)
            if (!(in >> b)) b = 0;
    }
    const bool wide = width ? positiveLength(*width) : box[2] > 0 && std::isfinite(box[2]);
    const bool high = height ? positiveLength(*height) : box[3] > 0 && std::isfinite(box[3]);
    if (wide && high) return {};
    return "does not give its size (a positive width and height, or a viewBox, on its <svg>)";
}

std::string svgProblem(const std::string& file) {
    const SmallFile svg = readSmallFile(file, kMaxSvgBytes);
    if (!svg.ok) return svg.problem;
    // One pass: inside a tag, a quoted value runs to its closing quote.
    const std::string& t = svg.text;
    bool inTag = false, sized = false;
    std::size_t tagStart = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (!inTag) {
            inTag = c == '<';
            tagStart = i + 1;
        } else if (c == '>') {
            inTag = false;
            if (!sized && t.compare(tagStart, 3, "svg") == 0 &&
                (isSpace(t[tagStart + 3]) || t[tagStart + 3] == '>' || t[tagStart + 3] == '/')) {
                const std::string why = sizeProblem(t.substr(tagStart + 3, i - tagStart - 3));
                if (!why.empty()) return why;
                sized = true;
            }
        } else if (c == '"' || c == '\'') {
            const std::size_t end = t.find(c, i + 1);
            const std::size_t length = (end == std::string::npos ? t.size() : end) - i - 1;
            if (length > kMaxSvgValue)
                return "holds a value of " + std::to_string(length) + " bytes (at most " +
                       std::to_string(kMaxSvgValue) + ")";
            if (end == std::string::npos) break;
            i = end;
        }
    }
    if (!sized) return "is not an SVG picture (no <svg> element)";
    return {};
}

}  // namespace

bool isSvgFile(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

std::string pictureProblem(const std::string& file) {
    return isSvgFile(file) ? svgProblem(file) : pngProblem(file);
}

}  // namespace mx
