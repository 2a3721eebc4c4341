// The screen as the sharing behaviours see it: capture of the current frame as RGBA pixels,
// PNG encoding, and the picture files they write into the game's data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mx {

struct LocalDateTime;

/// Pixels, row by row from the top, 4 bytes (R, G, B, A) each.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
};

/// What the front end draws on. The front end supplies its own capture; without one, the
/// headless screen stands in.
class Screen {
public:
    virtual ~Screen() = default;
    /// Size of the view in pixels.
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
    /// The current frame as drawn so far.
    [[nodiscard]] virtual Picture capture() = 0;
};

/// The screen of a run with no front end: nothing is drawn, so a capture is a plain frame of
/// the view's size (1920 by 1080 by default, the canvas layout of the bundled scenes).
class HeadlessScreen final : public Screen {
public:
    int viewWidth = 1920;
    int viewHeight = 1080;
    std::uint8_t red = 0, green = 0, blue = 0;  ///< the plain frame's colour, opaque
    int captures = 0;                           ///< captures taken so far

    int width() const override { return viewWidth; }
    int height() const override { return viewHeight; }
    Picture capture() override;
};

/// PNG encoding of a picture.
class ImageEncoder {
public:
    virtual ~ImageEncoder() = default;
    /// PNG bytes of `picture`: RGBA, or RGB without the alpha channel when `keepAlpha` is
    /// false. Empty when it could not be encoded.
    [[nodiscard]] virtual std::vector<std::uint8_t> encodePng(const Picture& picture,
                                                              bool keepAlpha) = 0;
};

/// A build without an encoder: every encoding fails.
class NoImageEncoder final : public ImageEncoder {
public:
    std::vector<std::uint8_t> encodePng(const Picture&, bool) override { return {}; }
};

/// "yyyy-MM-dd-HHmmss.png" for a local date and time (24-hour clock, no separators in the
/// time part), e.g. "2026-03-07-184502.png".
[[nodiscard]] std::string pictureFileName(const LocalDateTime& when);

/// Writes `bytes` to `folder`/`name`, replacing any file of that name (the new file is
/// complete or absent, never half written), creating the folder when needed. `name` must be a
/// plain file name: one with a path separator or "." / ".." is refused, so nothing is written
/// outside `folder`. Returns the file's absolute path, or empty with `error` set.
[[nodiscard]] std::string writeDataFile(const std::string& folder, const std::string& name,
                                        const std::vector<std::uint8_t>& bytes, std::string& error);

/// Captures `screen`, encodes it as PNG without alpha and writes it to `path` (a file path
/// relative to the working folder or absolute) as an output file: in place, never replacing
/// it (see OutputFile). False, with `error` set, when any step fails.
[[nodiscard]] bool saveScreenshot(Screen& screen, ImageEncoder& encoder, const std::string& path,
                                  std::string& error);

}  // namespace mx
