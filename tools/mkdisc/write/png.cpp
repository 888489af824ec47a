/*
 * Writes pictures as PNG in memory with libpng's simplified interface. Both overloads hand tightly
 * packed rows to one helper, which tells indexed pictures from full colour by whether there is a
 * palette.
 */
#include "mkdisc/write/png.h"

#include <png.h>

#include <stdexcept>

namespace mkdisc {
namespace {

Bytes encode(int width, int height, const void* pixels, const std::vector<RwRGBA>& palette) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = palette.empty() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGBA_COLORMAP;
    image.flags = PNG_IMAGE_FLAG_FAST;
    image.colormap_entries = palette.size();

    // The size starts as libpng's upper bound, and the write lowers it to what was used, so the
    // tail is cut off below.
    Bytes file(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = file.size();
    // A row stride of 0 means rows without padding.
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels, 0, palette.data())) {
        throw std::runtime_error(image.message);
    }
    return {file.begin(), file.begin() + long(size)};
}

}  // namespace

Bytes encodePng(const kit::Indexed& picture) {
    return encode(picture.width, picture.height, picture.indices.data(), picture.palette);
}

Bytes encodePng(const kit::Image& image) {
    std::vector<RwRGBA> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y).bytes());
    }
    return encode(image.width(), image.height(), pixels.data(), {});
}

}  // namespace mkdisc
