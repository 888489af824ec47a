/*
 * Finds pictures by name among the registered formats and decodes PNG data into RwImage.
 * RwImageRead joins the shared path, the name and an extension, opens the stream and passes its
 * bytes to that format's reader; RtPNGImageRead has the shape of such a reader. The formats are
 * global, so one must be registered before the first read that needs it. libpng reports errors by
 * jumping back into decodePng, whose caller then frees the structures and drops the half-filled
 * picture.
 */
#include "platform/engine/image.h"

#include <png.h>

#include <algorithm>
#include <string>

#include "platform/engine/stream.h"
#include "platform/report.h"

namespace {

struct ImageFormat {
    std::string extension;
    RwImageReader reader;
};

std::vector<ImageFormat> formats;
std::string imagePath;

void readPngBytes(png_structp png, png_bytep out, std::size_t count) {
    const ByteView bytes = static_cast<ByteReader*>(png_get_io_ptr(png))->bytes(count);
    // png_error does not return; it ends in the setjmp of decodePng.
    if (bytes.size() != count) png_error(png, "cut short");
    std::ranges::copy(bytes, out);
}

void readPalette(png_structp png, png_infop info, RwImage& image) {
    png_colorp colors = nullptr;
    png_bytep alphas = nullptr;
    int numColors = 0;
    int numAlphas = 0;
    png_get_PLTE(png, info, &colors, &numColors);
    png_get_tRNS(png, info, &alphas, &numAlphas, nullptr);
    // All 256 entries exist, so an index beyond the file's own colours still finds opaque black. A
    // file may list fewer alphas than colours; the rest are opaque.
    image.palette.assign(PNG_MAX_PALETTE_LENGTH, {0, 0, 0, 255});
    for (int i = 0; i < numColors; ++i) {
        image.palette[i] = {colors[i].red, colors[i].green, colors[i].blue, i < numAlphas ? alphas[i] : png_byte{255}};
    }
}

// libpng jumps back here on an error, so this function holds nothing that needs destroying.
bool decodePng(png_structp png, png_infop info, RwImage& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Set before the header is read, so a larger picture fails before its pixels are allocated,
    // and width * height is at most 4096 * 4096, which fits an int.
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));

    const bool palettised = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (palettised) {
        readPalette(png, info, image);
        png_set_packing(png);
        image.indices.resize(image.width * image.height);
    } else {
        // These bring the other colour types to four channels of 8 bits, one RwRGBA per pixel.
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
        image.pixels.resize(image.width * image.height);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // An interlaced file takes seven passes over the same rows, each adding pixels to what the
    // earlier ones left, so the buffer must persist between them.
    for (int row = 0; row < passes * image.height; ++row) {
        const int first = row % image.height * image.width;
        png_read_row(png, palettised ? &image.indices[first] : reinterpret_cast<png_bytep>(&image.pixels[first]),
                     nullptr);
    }
    return true;
}

}  // namespace

std::optional<RwImage> RtPNGImageRead(std::span<const std::uint8_t> file) {
    const auto onError = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
    const auto onWarning = [](png_structp, png_const_charp) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png_create_info_struct(png);
    ByteReader reader(file);
    png_set_read_fn(png, &reader, readPngBytes);

    std::optional<RwImage> image = RwImage{};
    // `info` is also null when `png` could not be made.
    if (!info || !decodePng(png, info, *image)) image.reset();
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

bool RwImageRegisterImageFormat(std::string_view extension, RwImageReader reader) {
    if (!reader) return false;
    // Registering an extension again replaces its reader and moves it to the end of the search
    // order.
    std::erase_if(formats, [&](const ImageFormat& format) { return format.extension == extension; });
    formats.push_back({std::string(extension), reader});
    return true;
}

void RwImageSetPath(std::string_view path) { imagePath = path; }

std::string_view RwImageGetPath() { return imagePath; }

std::optional<RwImage> RwImageRead(std::string_view name) {
    const std::string stem = imagePath + std::string(name);
    bool found = false;
    for (const ImageFormat& format : formats) {
        const auto stream = RwStreamOpen(stem + '.' + format.extension);
        if (!stream) continue;
        found = true;
        // A damaged file is reported, and the next extension still gets its turn.
        if (auto image = format.reader(stream->bytes)) return image;
        reportBadFile(stream->name, "the picture is damaged or too large");
    }
    if (!found) reportBadFile(stem, "there is no such picture");
    return std::nullopt;
}
