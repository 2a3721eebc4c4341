// Picture file checks before decoding.
#include "core/scene/PictureCheck.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "core/services/SmallFile.h"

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

// The SVG decoder (SDL_image's) reads the text its own way, and the checks below read it the
// same way, so that what they see is what it sees: a tag runs from '<' to the next '>' (quotes
// or not), its name to the first white space; an attribute's name runs to white space or '=',
// its value from the next quote to the same quote again; a '/' where a name would start ends
// the attributes, and so do 127 of them. <svg> elements inside <defs> are skipped; each other one
// sets the width, height and viewBox it gives (the last one counts), and a viewBox of fewer
// than four numbers ends the reading of that element. A number is read into 63 characters.

bool isSpace(char c) { return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr; }

// A number where the decoder reads one: it takes [+-]digits[.digits][e[+-]digits], each part
// optional ("em" and "ex" after the digits are units), and `at` moves past what it takes. The
// value when what it took is a number of at most 63 characters, else nullopt.
std::optional<double> plainNumber(const std::string& v, std::size_t& at) {
    const std::size_t start = at;
    auto isDigit = [&](std::size_t k) {
        return k < v.size() && std::isdigit(static_cast<unsigned char>(v[k]));
    };
    auto digits = [&] {
        const std::size_t from = at;
        while (isDigit(at)) ++at;
        return at > from;
    };
    if (at < v.size() && (v[at] == '+' || v[at] == '-')) ++at;
    bool mantissa = digits();
    if (at < v.size() && v[at] == '.') {
        ++at;
        mantissa = digits() || mantissa;
    }
    bool exponent = true;
    if (at < v.size() && (v[at] == 'e' || v[at] == 'E') &&
        (at + 1 >= v.size() || (v[at + 1] != 'm' && v[at + 1] != 'x'))) {
        ++at;
        if (at < v.size() && (v[at] == '+' || v[at] == '-')) ++at;
        exponent = digits();
    }
    if (!mantissa || !exponent || at - start > 63) return std::nullopt;
    return std::strtod(v.substr(start, at - start).c_str(), nullptr);
}

// Sizes within these are drawn; outside, a size is taken as not given.
constexpr double kSmallestSide = 1e-6, kLargestSide = 1e6;

bool sensible(double x) { return x >= kSmallestSide && x <= kLargestSide; }

// A length the decoder turns into a size without a parent to measure from: a number, in
// pixels or an absolute unit. nullopt for anything else (a relative unit, a number the decoder
// might read otherwise).
std::optional<double> length(const std::string& v) {
    std::size_t at = 0;
    const auto x = plainNumber(v, at);
    if (!x) return std::nullopt;
    const std::string unit = v.substr(at);
    for (const char* ok : {"", "px", "pt", "pc", "mm", "cm", "in"})
        if (unit == ok) return x;
    return std::nullopt;
}

struct SvgSize {
    std::optional<double> width = 0, height = 0;  // nullopt: cannot tell what the decoder reads
    double boxWidth = 0, boxHeight = 0;
};

// Reads a tag's attributes (its text after its name) as the decoder does, handing each to
// `use`, which returns false to stop. Returns whether a '/' ended them (an element that ends
// at once).
template <class Use>
bool readAttributes(const std::string& tag, Use use) {
    std::size_t i = 0;
    for (int attributes = 0; attributes < 127; ++attributes) {
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i >= tag.size()) return false;
        if (tag[i] == '/') return true;
        const std::size_t nameStart = i;
        while (i < tag.size() && !isSpace(tag[i]) && tag[i] != '=') ++i;
        const std::string name = tag.substr(nameStart, i - nameStart);
        if (i < tag.size()) ++i;
        while (i < tag.size() && tag[i] != '"' && tag[i] != '\'') ++i;
        if (i >= tag.size()) return false;
        const std::size_t end = tag.find(tag[i], i + 1);
        const std::string value =
            tag.substr(i + 1, (end == std::string::npos ? tag.size() : end) - i - 1);
        i = end == std::string::npos ? tag.size() : end + 1;
        if (!use(name, value)) return false;
    }
    return false;
}

// One <svg> element's size attributes, read into `size`; false where the decoder stops reading
// the element (a viewBox of fewer than four numbers).
bool readSvgAttribute(const std::string& name, const std::string& value, SvgSize& size) {
    if (name == "width") {
        size.width = length(value);
    } else if (name == "height") {
        size.height = length(value);
    } else if (name == "viewBox") {
        std::size_t at = 0;
        for (int k = 0; k < 4; ++k) {
            if (k > 0) {
                while (at < value.size() &&
                       (isSpace(value[at]) || value[at] == '%' || value[at] == ','))
                    ++at;
                if (at >= value.size()) return false;
            }
            // A number the decoder might read otherwise is taken as 0: no size.
            const auto x = plainNumber(value, at);
            if (k == 2) size.boxWidth = x ? *x : 0;
            if (k == 3) size.boxHeight = x ? *x : 0;
        }
    }
    return true;
}

std::string svgProblem(const std::string& file) {
    const SmallFile svg = readSmallFile(file, kMaxSvgBytes);
    if (!svg.ok) return svg.problem;
    const std::string& t = svg.text;
    // The decoder reads the text up to its first NUL: past it, nothing below would hold.
    if (t.find('\0') != std::string::npos) return "is not an SVG picture (it holds a NUL byte)";
    SvgSize size;
    bool anySvg = false, inDefs = false;
    std::size_t at = t.find('<');
    while (at != std::string::npos) {
        const std::size_t close = t.find('>', at + 1);
        const std::size_t end = close == std::string::npos ? t.size() : close;
        if (end - at - 1 > kMaxSvgElement)
            return "holds an element of " + std::to_string(end - at - 1) + " bytes (at most " +
                   std::to_string(kMaxSvgElement) + ")";
        if (close == std::string::npos) break;  // the decoder reads no unclosed tag
        std::size_t i = at + 1;
        while (i < end && isSpace(t[i])) ++i;
        const bool endTag = i < end && t[i] == '/';
        if (endTag) ++i;
        std::size_t nameEnd = i;
        while (nameEnd < end && !isSpace(t[nameEnd])) ++nameEnd;
        const std::string name = t.substr(i, nameEnd - i);
        if (endTag) {
            if (name == "defs") inDefs = false;
        } else if (!inDefs && name == "defs") {
            // A <defs .../> ends at once.
            inDefs = !readAttributes(t.substr(nameEnd, end - nameEnd),
                                     [](const std::string&, const std::string&) { return true; });
        } else if (!inDefs && name == "svg") {
            anySvg = true;
            (void)readAttributes(t.substr(nameEnd, end - nameEnd),
                                 [&size](const std::string& n, const std::string& v) {
                                     return readSvgAttribute(n, v, size);
                                 });
        }
        at = t.find('<', close + 1);
    }
    if (!anySvg) return "is not an SVG picture (no <svg> element)";
    // Where width or height is left out (or 0), the decoder takes the viewBox's.
    if (size.width && size.height) {
        const double w = *size.width != 0 ? *size.width : size.boxWidth;
        const double h = *size.height != 0 ? *size.height : size.boxHeight;
        if (sensible(w) && sensible(h)) return {};
    }
    return "does not give its size (a width and height from 0.000001 to 1000000, or a viewBox, "
           "on its <svg>)";
}

}  // namespace

bool isSvgFile(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

std::string pictureProblem(const std::string& file) {
    return isSvgFile(file) ? svgProblem(file) : pngProblem(file);
}

}  // namespace mx
