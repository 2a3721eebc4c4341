// PNG encoding with libpng.
#pragma once

#include "core/media/Screen.h"

namespace mx {

/// Encodes pictures as 8-bit RGBA or RGB PNG, in memory.
class LibPngEncoder final : public ImageEncoder {
public:
    std::vector<std::uint8_t> encodePng(const Picture& picture, bool keepAlpha) override;
};

}  // namespace mx
