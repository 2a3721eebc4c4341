// What a picture file must be before it is decoded: a PNG or an SVG of bounded size, a PNG
// declaring 1 to kMaxPictureSide pixels a side, an SVG whose <svg> elements give it a width
// and height from 0.000001 to 1000000 (themselves or through a viewBox) and none of whose
// elements (path data above all) is longer than kMaxSvgElement. Checked by reading the file's
// head or scanning it once, so that a 469-byte PNG declaring 65535 by 65535 pixels, one path of
// megabytes (whose decoding takes time growing with the square of its length) or an SVG that
// the decoder makes nothing of (it then loses memory) never reaches the decoder.
#pragma once

#include <cstddef>
#include <string>

namespace mx {

inline constexpr std::size_t kMaxPngBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxSvgBytes = 1024 * 1024;
/// Longest element of an SVG (from its '<' to its '>'); the decoding time of all of them
/// together then grows at most linearly with the file's size.
inline constexpr std::size_t kMaxSvgElement = 64 * 1024;
inline constexpr int kMaxPictureSide = 8192;

/// Whether `file` names an SVG picture (by its extension, as the renderer tells them apart).
[[nodiscard]] bool isSvgFile(const std::string& file);

/// Empty when `file` may be decoded, else why not (e.g. "declares 65535 by 65535 pixels (at
/// most 8192 a side)"), to follow the file's name in a message.
[[nodiscard]] std::string pictureProblem(const std::string& file);

}  // namespace mx
