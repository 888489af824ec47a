// Sample files: a 96-byte header, then ADPCM data in frames of 8 bytes and 14 samples.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/archive.h"
#include "frame/audio/sample_memory.h"
#include "frame/clock.h"
#include "frame/sound.h"
#include "frame/text.h"
#include "platform/report.h"

namespace {

constexpr std::size_t kHeaderSize = 0x60;
constexpr std::size_t kMeasuresOffset = 0x08;
constexpr std::size_t kCodingOffset = 0x30;
constexpr int kMaxRate = 1 << 18;  // far beyond any real sample; keeps the rate arithmetic in range

// In frames.
int playTime(int dataSize, int rate) {
    constexpr double kSamplesPerByte = 1.74661464379469;
    constexpr int kBlockFrames = 600;
    constexpr double kSlackPerBlock = 1.25;
    constexpr double kLongest = INT32_MAX;

    // A damaged header can claim a negative size, which plays for no time, or one whose time no int holds, which is
    // held at the longest.
    const double frames = std::max(std::trunc(kFramesPerSecond * kSamplesPerByte * dataSize / rate), 0.0);
    if (frames <= kBlockFrames) return static_cast<int>(frames);
    const double blocks = 1.0 + std::floor((frames - 1.0) / kBlockFrames);
    return static_cast<int>(std::min(frames + std::trunc(kSlackPerBlock * blocks), kLongest));
}

SampleCoding readCoding(ByteReader& in) {
    std::array<std::int16_t, 16> coefficients{};
    for (std::int16_t& coefficient : coefficients) coefficient = in.i16();
    return {coefficients, in.u16(), in.u16(), in.i16(), in.i16(), in.u16(), in.i16(), in.i16()};
}

// Returns what is wrong with the file; null when nothing is.
const char* readHeader(ByteView file, SoundSample& sample) {
    if (file.size() <= kHeaderSize) return "too short for a sample";
    ByteReader in(file);
    in.seek(kMeasuresOffset);
    sample.loopStart = in.i32();
    const int dataSize = in.i32();
    sample.rate = in.i32();
    sample.loopEnd = in.i32();
    sample.endOffset = in.i32();
    in.seek(kCodingOffset);
    sample.adpcm = readCoding(in);

    if (sample.rate <= 0 || sample.rate > kMaxRate) return "impossible sample rate";
    const auto nibbles = static_cast<std::int64_t>(2 * (file.size() - kHeaderSize));
    const auto isInside = [&](int nibble) { return nibble >= 0 && nibble <= nibbles; };
    if (sample.loops() && !(isInside(sample.loopStart) && isInside(sample.loopEnd)))
        return "its loop lies outside its data";
    if (!sample.loops() && !isInside(sample.endOffset)) return "its end lies outside its data";

    sample.pitch = sample.rate * kUnitPitch / kUnitPitchRate;
    sample.length = playTime(dataSize, sample.rate);
    return nullptr;
}

}  // namespace

std::uint32_t EELoadVAG2(std::string_view name, SoundSample& sample) {
    const std::string path = withEnding(name, ".adc");
    std::optional<Bytes> file = readArchiveFile(path);
    if (!file) return 0;

    SoundSample loaded;
    if (const char* problem = readHeader(*file, loaded)) {
        reportBadFile(path, problem);
        return 0;
    }
    const auto dataSize = static_cast<std::uint32_t>(file->size() - kHeaderSize);
    file->resize(file->size() + kAudioBlockAlignment);  // the upload reads whole blocks
    loaded.audioAddress = AM2PushData(&(*file)[kHeaderSize], dataSize);
    sample = loaded;
    return sample.audioAddress;
}
