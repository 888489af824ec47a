// Decodes and draws the pictures and sound of THP movies.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/bytes.h"
#include "platform/console/video.h"

// Full-range YCbCr, row by row. U and V have half the width and half the height of Y.
struct THPPlanes {
    int width = 0;
    int height = 0;
    std::span<std::uint8_t> y;
    std::span<std::uint8_t> u;
    std::span<std::uint8_t> v;
};

bool THPInit();

// False when the data is damaged or is not a picture of the planes' size.
bool THPVideoDecode(ByteView data, const THPPlanes& planes);

// Fills `samples` with pairs (left, right) and returns how many; nothing when the data is damaged or holds too many.
std::optional<std::uint32_t> THPAudioDecode(std::span<std::int16_t> samples, ByteView data);

// Draws into the display of demo_display.h, scaled to `width` x `height`, between a set-up and a restore.
void THPGXYuv2RgbSetup(const GXRenderMode& mode);
void THPGXYuv2RgbDraw(const THPPlanes& planes, int x, int y, int width, int height);
void THPGXRestore();
