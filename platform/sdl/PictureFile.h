// Decoding a sprite's picture file: checked first (pictureProblem), then decoded by SDL_image,
// an SVG at the size it is asked for.
#pragma once

#include <string>

#include "platform/sdl/SdlHandles.h"

namespace mx {

/// The picture of `file` (an SVG made at `w` by `h` pixels, a PNG at its own size), or null with
/// `why` saying what is wrong.
[[nodiscard]] SurfacePtr readPictureFile(const std::string& file, int w, int h, std::string& why);

}  // namespace mx
