// Pictures in memory, and how they are found on the disc.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/vector.h"

// Rows run from the top. A picture has either a palette of 256 entries and `indices`, or `pixels`.
struct RwImage {
    int width = 0;
    int height = 0;
    std::vector<RwRGBA> palette;
    std::vector<std::uint8_t> indices;
    std::vector<RwRGBA> pixels;

    RwRGBA pixel(int x, int y) const {
        const auto at = static_cast<std::size_t>(y) * width + x;
        return palette.empty() ? pixels[at] : palette[indices[at]];
    }
};

inline constexpr int kMaxImageSide = 4096;

// Decodes a file's bytes; nothing when they are damaged.
using RwImageReader = std::optional<RwImage> (*)(std::span<const std::uint8_t> file);

std::optional<RwImage> RtPNGImageRead(std::span<const std::uint8_t> file);

bool RwImageRegisterImageFormat(std::string_view extension, RwImageReader reader);

// The folder in which pictures are looked for, with its final slash.
void RwImageSetPath(std::string_view path);
std::string_view RwImageGetPath();

// Reads the image path + name + each registered extension. A missing or damaged file is reported.
std::optional<RwImage> RwImageRead(std::string_view name);
