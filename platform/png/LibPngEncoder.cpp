// libpng's simplified writing API, to memory.
#include "platform/png/LibPngEncoder.h"

#include <png.h>

#include <cstring>

namespace mx {

// Checks that the buffer holds exactly width x height x 4 bytes, drops the alpha channel if asked,
// and has libpng measure and then write the PNG; an empty vector reports failure.
std::vector<std::uint8_t> LibPngEncoder::encodePng(const Picture& p, bool keepAlpha) {
    if (p.empty() ||
        p.rgba.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4)
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width);
    image.height = static_cast<png_uint_32>(p.height);
    image.format = PNG_FORMAT_RGBA;
    // Pictures are RGBA; without alpha the pixels are packed as RGB first.
    std::vector<std::uint8_t> rgb;
    const void* pixels = p.rgba.data();
    if (!keepAlpha) {
        image.format = PNG_FORMAT_RGB;
        rgb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
        // Alpha is dropped, not blended: the pixel 10, 20, 30, 0 becomes 10, 20, 30.
        for (std::size_t i = 0, j = 0; i < p.rgba.size(); i += 4, j += 3) {
            rgb[j] = p.rgba[i];
            rgb[j + 1] = p.rgba[i + 1];
            rgb[j + 2] = p.rgba[i + 2];
        }
        pixels = rgb.data();
    }
    png_alloc_size_t size = 0;
    // With a null buffer this call only stores the needed size in `size`; the second call writes.
    // A row stride of 0 means rows without padding, as in both buffers.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    // The second call sets `size` to the bytes really written, so the vector is cut to that.
    out.resize(size);
    return out;
}

}  // namespace mx
