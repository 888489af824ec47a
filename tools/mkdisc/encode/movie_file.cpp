/*
 * Builds a THP movie in memory from pictures and optional sound. Each picture is compressed to
 * JPEG, turned into a THP picture and kept as soon as it is added. The finishing step gives each
 * picture its slice of sound, in order, and then writes the header, the descriptions and the
 * frames. Sizes in the header and in the links between frames come from the same size function,
 * which must match the layout that is written.
 */
#include "mkdisc/encode/movie_file.h"

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>

#include "mkdisc/encode/dsp_encoder.h"
#include "platform/console/thp_picture.h"

namespace {

constexpr std::uint32_t kVersion = 0x00010000;
constexpr std::uint32_t kHeaderSize = 48;
constexpr std::size_t kFrameAlignment = 32;
constexpr std::uint32_t kFirstFrameOffset = 96;  // behind the header and the components' descriptions
constexpr int kChannels = 2;

using Components = std::vector<Bytes>;

// The pairs that belong to the frames before this one: whole ADPCM frames, never fewer than the pictures need.
std::size_t pairsBefore(std::size_t frame) {
    // The division comes last, so the error does not add up over a long movie. With 14 samples to
    // an ADPCM frame, one picture needs 533 pairs and gets 546; two need 1066 and get 1078, so the
    // second picture brings only 532.
    const std::size_t exact = frame * kMovieSampleRate / kMovieFramesPerSecond;
    return (exact + kDspFrameSamples - 1) / kDspFrameSamples * kDspFrameSamples;
}

class SoundEncoder {
public:
    SoundEncoder(std::span<const std::int16_t> sound, std::size_t frames) {
        for (int side = 0; side < kChannels; ++side) {
            auto& samples = samples_[side];
            for (std::size_t i = side; i < sound.size(); i += kChannels) samples.push_back(sound[i]);
            // Cuts the sound or fills it with zeros before the fit, so that the coefficients suit
            // just what is played and every slice up to the last picture is in range.
            samples.resize(pairsBefore(frames));
            decoders_[side] = {fitDspCoefficients(samples), DspRounding::Down};
        }
    }

    // To be called for each frame in turn.
    Bytes encode(std::size_t frame) {
        const std::size_t first = pairsBefore(frame);
        const std::size_t pairs = pairsBefore(frame + 1) - first;
        ByteWriter out;
        // The division leaves no remainder, as both ends of the slice are whole ADPCM frames: 546
        // pairs are 39 frames of 8 bytes, 312 bytes for each channel.
        out.u32(static_cast<std::uint32_t>(pairs / kDspFrameSamples * kDspFrameBytes));
        out.u32(static_cast<std::uint32_t>(pairs));
        for (const DspDecoder& decoder : decoders_) {
            for (const std::int16_t coefficient : decoder.coefficients) out.i16(coefficient);
        }
        // This is the state before the frame's first sample, so it has to be written before
        // encodeDspFrames moves the decoders on.
        for (const DspDecoder& decoder : decoders_) {
            out.i16(decoder.history1);
            out.i16(decoder.history2);
        }
        for (int side = 0; side < kChannels; ++side) {
            encodeDspFrames(std::span(samples_[side]).subspan(first, pairs), decoders_[side], out);
        }
        return out.take();
    }

private:
    std::vector<std::int16_t> samples_[kChannels];
    DspDecoder decoders_[kChannels];
};

// Counts 8 bytes for the neighbours' sizes and 4 for each component's size, then rounds up.
// Components of 1000 and 704 bytes make 8 + 8 + 1704 = 1720, which becomes 1728.
std::uint32_t frameSize(const Components& components) {
    std::size_t size = 8;
    for (const Bytes& component : components) size += 4 + component.size();
    return static_cast<std::uint32_t>((size + kFrameAlignment - 1) / kFrameAlignment * kFrameAlignment);
}

// Needs at least one frame, for front() and back(). The twelve fields of 4 bytes add up to
// kHeaderSize.
void writeHeader(ByteWriter& out, const std::vector<Components>& frames, bool withSound) {
    std::uint32_t largest = 0, total = 0;
    for (const Components& frame : frames) {
        largest = std::max(largest, frameSize(frame));
        total += frameSize(frame);
    }
    out.text("THP", 4);
    out.u32(kVersion);
    out.u32(largest);
    out.u32(withSound ? static_cast<std::uint32_t>(pairsBefore(1)) : 0);  // no frame has more than the first
    out.f32(kMovieFramesPerSecond);
    out.u32(static_cast<std::uint32_t>(frames.size()));
    out.u32(frameSize(frames.front()));
    out.u32(total);
    out.u32(kHeaderSize);
    out.u32(0);  // no table of frame offsets
    out.u32(kFirstFrameOffset);
    // Where the last frame starts: the end of all frames less its own size.
    out.u32(kFirstFrameOffset + total - frameSize(frames.back()));
}

void writeDescriptions(ByteWriter& out, int width, int height, std::size_t frames, bool withSound) {
    constexpr std::uint8_t kVideo = 0, kSound = 1, kUnused = 0xFF;
    out.u32(withSound ? 2 : 1);
    for (int i = 0; i < 16; ++i) out.u8(i == 0 ? kVideo : i == 1 && withSound ? kSound : kUnused);
    out.i32(width);
    out.i32(height);
    if (withSound) {
        out.u32(kChannels);
        out.u32(kMovieSampleRate);
        out.u32(static_cast<std::uint32_t>(pairsBefore(frames)));
    }
    // The descriptions end at byte 88 with sound and at 76 without, so both are filled up to 96.
    out.align(kFirstFrameOffset);
}

// Each frame gives the sizes of its neighbours, and the last one leads back to the first.
void writeFrames(ByteWriter& out, const std::vector<Components>& frames) {
    const std::size_t count = frames.size();
    for (std::size_t i = 0; i < count; ++i) {
        out.u32(frameSize(frames[(i + 1) % count]));
        // Adding `count` first keeps the unsigned index from wrapping below zero at frame 0. A
        // single frame names itself on both sides.
        out.u32(frameSize(frames[(i + count - 1) % count]));
        for (const Bytes& component : frames[i]) out.u32(static_cast<std::uint32_t>(component.size()));
        for (const Bytes& component : frames[i]) out.bytes(component);
        out.align(kFrameAlignment);
    }
}

}  // namespace

MovieEncoder::MovieEncoder(int width, int height, int quality) : width_(width), height_(height), quality_(quality) {
    if (width <= 0 || height <= 0 || width % 16 || height % 16) {
        throw std::invalid_argument("a movie's width and height are multiples of 16");
    }
}

void MovieEncoder::addFrame(ByteView pixels) {
    const std::size_t area = static_cast<std::size_t>(width_) * height_;
    if (pixels.size() != 3 * area && pixels.size() != 4 * area) {
        throw std::invalid_argument("the picture is not of the movie's size");
    }
    const std::unique_ptr<void, decltype(&tjDestroy)> compressor(tjInitCompress(), tjDestroy);
    // The largest size that the JPEG can take. TJFLAG_NOREALLOC makes the library stay in this
    // buffer, and `size` comes back as the length really used.
    Bytes jpeg(tjBufSize(width_, height_, TJSAMP_420));
    unsigned char* buffer = jpeg.data();
    unsigned long size = jpeg.size();
    if (tjCompress2(compressor.get(), pixels.data(), width_, 0, height_,
                    pixels.size() == 3 * area ? TJPF_RGB : TJPF_RGBX, &buffer, &size, TJSAMP_420, quality_,
                    TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT) != 0) {
        throw std::runtime_error(tjGetErrorStr2(compressor.get()));
    }
    Bytes picture = jpegToThpPicture({buffer, size});
    // Zeros up to a multiple of 4, so that the sound behind the picture starts on one too.
    picture.resize((picture.size() + 3) / 4 * 4);
    pictures_.push_back(std::move(picture));
}

void MovieEncoder::repeatFrame(int count) {
    if (pictures_.empty()) throw std::logic_error("there is no picture to hold yet");
    for (int i = 0; i < count; ++i) pictures_.push_back(pictures_.back());
}

Bytes MovieEncoder::finish(std::span<const std::int16_t> sound) const {
    if (pictures_.empty()) throw std::logic_error("a movie needs a picture");
    const bool withSound = !sound.empty();
    // Made afresh here, so finish() can be called again, or after more pictures. Without sound it
    // gets no frames and is never asked to encode.
    SoundEncoder soundEncoder(sound, withSound ? pictures_.size() : 0);
    std::vector<Components> frames;
    for (const Bytes& picture : pictures_) {
        frames.push_back({picture});
        if (withSound) frames.back().push_back(soundEncoder.encode(frames.size() - 1));
    }

    ByteWriter out;
    writeHeader(out, frames, withSound);
    writeDescriptions(out, width_, height_, frames.size(), withSound);
    writeFrames(out, frames);
    return out.take();
}
