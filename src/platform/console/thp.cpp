/*
 * Decodes a movie's pictures through TurboJPEG into separate Y, U and V planes, and its sound
 * through DspDecoder into interleaved pairs. The draw step scales the planes by nearest sample
 * into the embedded frame buffer, two bytes to a pixel. The decompressor and the draw mode are
 * kept between calls.
 */
#include "platform/console/thp.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "platform/console/demo_display.h"
#include "platform/console/sound/adpcm.h"
#include "platform/console/thp_picture.h"

namespace {

std::unique_ptr<void, decltype(&tjDestroy)> decompressor{nullptr, tjDestroy};
GXRenderMode drawMode = GXNtsc480Int;

// Chroma is halved both ways, so odd sizes are refused. A 640 x 480 picture needs 307200 bytes of
// Y and 76800 each of U and V.
bool planesAreWhole(const THPPlanes& planes) {
    if (planes.width <= 0 || planes.height <= 0 || planes.width % 2 || planes.height % 2) return false;
    const std::size_t area = static_cast<std::size_t>(planes.width) * planes.height;
    return planes.y.size() >= area && planes.u.size() >= area / 4 && planes.v.size() >= area / 4;
}

// Takes the decoder by value, so one starting state can serve two channels.
void decodeChannel(DspDecoder decoder, ByteView frames, std::uint32_t pairs, std::int16_t* out) {
    for (std::uint32_t i = 0; i < pairs; ++i) {
        // Sample 20 is number 6 of the second frame: the frame starts at byte 8, and the nibble is
        // the high one of its byte 4.
        const ByteView frame = frames.subspan(i / kDspFrameSamples * kDspFrameBytes);
        const int index = static_cast<int>(i % kDspFrameSamples);
        out[2 * i] = decoder.decode(frame[0], frame[1 + index / 2] >> (index % 2 ? 0 : 4));
    }
}

// A movie uses all of 0..255; the frame buffer keeps luma within 16..235 and chroma within 16..240.
constexpr std::array<std::uint8_t, 256> narrowRange(int steps) {
    std::array<std::uint8_t, 256> table{};
    // Adding 127 rounds to the nearest. For luma 0 gives 16, 128 gives 126 and 255 gives 235.
    for (int i = 0; i < 256; ++i) table[i] = static_cast<std::uint8_t>(16 + (i * steps + 127) / 255);
    return table;
}

constexpr auto kLuma = narrowRange(219);
constexpr auto kChroma = narrowRange(224);

}  // namespace

bool THPInit() {
    if (!decompressor) decompressor.reset(tjInitDecompress());
    return decompressor != nullptr;
}

bool THPVideoDecode(ByteView data, const THPPlanes& planes) {
    const Bytes jpeg = thpPictureToJpeg(data);
    if (jpeg.empty() || !planesAreWhole(planes) || !THPInit()) return false;

    int width = 0, height = 0, sampling = -1, colourSpace = -1;
    // The size and 4:2:0 sampling must match before decoding, because the planes were measured for
    // just that layout.
    if (tjDecompressHeader3(decompressor.get(), jpeg.data(), jpeg.size(), &width, &height, &sampling, &colourSpace) ||
        width != planes.width || height != planes.height || sampling != TJSAMP_420) {
        decompressor.reset();  // it may be stuck half-way through a header
        return false;
    }
    unsigned char* out[] = {planes.y.data(), planes.u.data(), planes.v.data()};
    // Null strides mean rows packed without padding, which is how THPGXYuv2RgbDraw() indexes them.
    return tjDecompressToYUVPlanes(decompressor.get(), jpeg.data(), jpeg.size(), out, width, nullptr, height,
                                   TJFLAG_ACCURATEDCT) == 0;
}

std::optional<std::uint32_t> THPAudioDecode(std::span<std::int16_t> samples, ByteView data) {
    ByteReader in(data);
    const std::uint32_t rightOffset = in.u32();  // 0: one channel serves both sides
    const std::uint32_t pairs = in.u32();
    DspDecoder left{.rounding = DspRounding::Down}, right = left;
    // Both channels' coefficients come first, then both histories, so this takes two loops.
    for (DspDecoder* channel : {&left, &right}) {
        for (std::int16_t& coefficient : channel->coefficients) coefficient = in.i16();
    }
    for (DspDecoder* channel : {&left, &right}) {
        channel->history1 = in.i16();
        channel->history2 = in.i16();
    }

    const std::size_t start = in.position();
    // Rounds up to whole frames: 15 pairs take 2 frames, or 16 bytes.
    const std::size_t channelBytes = (std::size_t{pairs} + kDspFrameSamples - 1) / kDspFrameSamples * kDspFrameBytes;
    const ByteView leftFrames = in.bytes(channelBytes);
    // The offset counts from the left channel's first frame; 0 reads the same bytes again.
    in.seek(start + rightOffset);
    const ByteView rightFrames = in.bytes(channelBytes);
    // Checked before anything is written, so damaged data leaves `samples` as it was.
    if (!in.ok() || pairs > samples.size() / 2) return {};
    // `samples` may be empty here, and then has no first element to point to.
    if (pairs == 0) return 0;

    decodeChannel(left, leftFrames, pairs, &samples[0]);
    decodeChannel(rightOffset ? right : left, rightFrames, pairs, &samples[1]);
    return pairs;
}

void THPGXYuv2RgbSetup(const GXRenderMode& mode) { drawMode = mode; }

void THPGXYuv2RgbDraw(const THPPlanes& planes, int x, int y, int width, int height) {
    const std::span<std::uint8_t> screen = DEMOGetEmbeddedBuffer();
    const int stride = 2 * DEMOGetRenderMode().fbWidth;
    // Clips to the wanted rectangle, the mode given at set-up and the buffer itself.
    const int right = std::min({x + width, drawMode.fbWidth, stride / 2});
    const int bottom = std::min({y + height, drawMode.efbHeight, static_cast<int>(screen.size()) / stride});
    if (!planesAreWhole(planes) || width <= 0 || height <= 0) return;

    // Source columns per screen pixel in 16.16. A 320-wide movie drawn 640 wide steps by 32768, so
    // pixel 5 shows column 2.
    const std::int64_t step = (std::int64_t{planes.width} << 16) / width;
    for (int line = std::max(y, 0); line < bottom; ++line) {
        // Counted from `y` even when the top is clipped, so a picture partly off the screen is
        // cropped, not shifted.
        const int row = (line - y) * planes.height / height;
        const std::uint8_t* luma = &planes.y[row * planes.width];
        const std::uint8_t* chroma[] = {&planes.u[row / 2 * (planes.width / 2)],
                                        &planes.v[row / 2 * (planes.width / 2)]};
        std::uint8_t* out = &screen[line * stride];
        for (int pixel = std::max(x, 0); pixel < right; ++pixel) {
            const std::int64_t column = (pixel - x) * step >> 16;
            out[2 * pixel] = kLuma[luma[column]];
            // The screen's column picks U or V, not the picture's, so the Y, Cb, Y, Cr order holds
            // at an odd `x` too.
            out[2 * pixel + 1] = kChroma[chroma[pixel % 2][column / 2]];
        }
    }
}

void THPGXRestore() { drawMode = DEMOGetRenderMode(); }
