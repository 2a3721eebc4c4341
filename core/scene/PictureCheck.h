// What a picture file must be before it is decoded: a PNG or an SVG of bounded size, a PNG
// declaring at most kMaxPictureSide pixels a side, an SVG whose <svg> element gives a positive
// width and height (or a viewBox) and none of whose attribute values (path data above all) is
// longer than kMaxSvgValue. Checked by reading the file's head or scanning it
// once, so that a 469-byte PNG declaring 65535 by 65535 pixels, or one path of megabytes (whose
// decoding takes time growing with the square of its length), never reaches the decoder.
#pragma once

#include <cstddef>
#include <string>

namespace mx {

inline constexpr std::size_t kMaxPngBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxSvgBytes = 1024 * 1024;
/// Longest attribute value of an SVG; the decoding time of all of them together then grows at
/// most linearly with the file's size.
inline constexpr std::size_t kMaxSvgValue = 64 * 1024;
inline constexpr int kMaxPictureSide = 8192;

/// Whether `file` names an SVG picture (by its extension, as the renderer tells them apart).
[[nodiscard]] bool isSvgFile(const std::string& file);

/// Empty when `file` may be decoded, else why not (e.g. "declares 65535 by 65535 pixels (at
/// most 8192 a side)"), to follow the file's name in a message.
[[nodiscard]] std::string pictureProblem(const std::string& file);

}  // namespace mx
