#include "mkdisc/encode/track_file.h"

#include <cstdlib>

#include "platform/console/sound/adpcm.h"

namespace {

static_assert(kTrackBlockPairs == kStreamBlockPairs);

constexpr int kFinestShift = 12;

using Block = std::array<std::int32_t, kStreamBlockPairs>;  // one channel, with kStreamFractionBits

struct Attempt {
    int header = 0;
    std::array<int, kStreamBlockPairs> nibbles{};
    StreamDecoder after;
    std::int64_t error = 0;
};

// A nibble's step is 1 << stepBits().
constexpr int stepBits(int shift) { return kFinestShift - shift + kStreamFractionBits; }

Attempt attempt(const Block& block, const StreamDecoder& decoder, int filter, int shift) {
    Attempt result{.header = filter << 4 | shift, .after = decoder};
    const int bits = stepBits(shift);
    for (int i = 0; i < kStreamBlockPairs; ++i) {
        const std::int32_t residue = block[i] - result.after.predict(result.header);
        result.nibbles[i] = std::clamp((residue + (1 << (bits - 1))) >> bits, -8, 7);
        result.after.decode(result.header, result.nibbles[i]);
        const std::int64_t miss = block[i] - result.after.history1;
        result.error += miss * miss;
    }
    return result;
}

std::int32_t peakResidue(const Block& block, StreamDecoder decoder, int filter) {
    std::int32_t peak = 0;
    for (const std::int32_t sample : block) {
        peak = std::max(peak, std::abs(sample - decoder.predict(filter << 4)));
        decoder = {sample, decoder.history1};
    }
    return peak;
}

// Takes the filter that leaves the least to encode, at the finest step that holds it or at the next coarser.
Attempt encodeBlock(const Block& block, const StreamDecoder& decoder) {
    std::array<std::int32_t, kStreamFilters> peaks{};
    for (int filter = 0; filter < kStreamFilters; ++filter) peaks[filter] = peakResidue(block, decoder, filter);
    const int filter = static_cast<int>(std::ranges::min_element(peaks) - peaks.begin());

    int shift = kFinestShift;
    while (shift > 0 && peaks[filter] > 8 << stepBits(shift)) --shift;
    const Attempt fine = attempt(block, decoder, filter, shift);
    const Attempt coarse = attempt(block, decoder, filter, std::max(shift - 1, 0));
    return coarse.error < fine.error ? coarse : fine;
}

Block channelBlock(std::span<const std::int16_t> samples, std::size_t first) {
    Block block{};
    for (std::size_t i = 0; i < block.size() && first + 2 * i < samples.size(); ++i) {
        block[i] = samples[first + 2 * i] * (1 << kStreamFractionBits);
    }
    return block;
}

}  // namespace

Bytes encodeTrackFile(std::span<const std::int16_t> samples) {
    ByteWriter out;
    Attempt left, right;
    bool mono = true;  // so far: one encoding then serves both channels
    for (std::size_t start = 0; start < samples.size(); start += 2 * kStreamBlockPairs) {
        const Block leftBlock = channelBlock(samples, start), rightBlock = channelBlock(samples, start + 1);
        mono = mono && leftBlock == rightBlock;
        left = encodeBlock(leftBlock, left.after);
        right = mono ? left : encodeBlock(rightBlock, right.after);
        for (const int header : {left.header, right.header, left.header, right.header}) {
            out.u8(static_cast<std::uint8_t>(header));
        }
        for (int i = 0; i < kStreamBlockPairs; ++i) {
            out.u8(static_cast<std::uint8_t>((right.nibbles[i] & 15) << 4 | (left.nibbles[i] & 15)));
        }
    }
    return out.take();
}
