/*
 * Encodes stereo samples as the drive's ADPCM, in blocks of 28 pairs that take 32 bytes each.
 * Every block is split into its channels, each channel gets a filter and a step, and the decoder's
 * state after one block is where the next begins. Blocks must therefore be encoded in order.
 */
#include "mkdisc/encode/track_file.h"

#include <cstdlib>

#include "platform/console/sound/adpcm.h"

namespace {

// The public header names its own number, without including the decoder's header; this keeps the
// two equal.
static_assert(kTrackBlockPairs == kStreamBlockPairs);

// At this shift a nibble's step is one unit of a 16-bit sample. Each shift less doubles it, up to
// 4096 units at shift 0.
constexpr int kFinestShift = 12;

using Block = std::array<std::int32_t, kStreamBlockPairs>;  // one channel, with kStreamFractionBits

struct Attempt {
    int header = 0;
    std::array<std::int8_t, kStreamBlockPairs> nibbles{};
    StreamDecoder after;
};

// A nibble's step is 1 << stepBits().
constexpr int stepBits(int shift) { return kFinestShift - shift + kStreamFractionBits; }

Attempt attempt(const Block& block, StreamDecoder decoder, int filter, int shift) {
    Attempt result;
    const int header = filter << 4 | shift, bits = stepBits(shift);
    for (int i = 0; i < kStreamBlockPairs; ++i) {
        // Half a step is added so that the shift rounds to the nearest: 2.5 steps become 3. The
        // guess comes from the decoder's own output, so an error in one nibble is made up for by
        // the next ones.
        const int nibble = std::clamp((block[i] - decoder.predict(header) + (1 << (bits - 1))) >> bits, -8, 7);
        decoder.decode(header, nibble);
        result.nibbles[i] = static_cast<std::int8_t>(nibble);
    }
    result.header = header;
    result.after = decoder;
    return result;
}

// Every second sample is enough to tell, given the headroom that the step is chosen with.
std::int32_t peakResidue(const Block& block, const StreamDecoder& decoder, int filter) {
    std::int32_t peak = std::abs(block[0] - decoder.predict(filter << 4));
    // The first sample is guessed from the decoder's history. From 3 on, both forerunners lie in
    // this block, and the input samples stand in for decoded ones.
    for (int i = 3; i < kStreamBlockPairs; i += 2) {
        peak = std::max(peak, std::abs(block[i] - StreamDecoder{block[i - 1], block[i - 2]}.predict(filter << 4)));
    }
    return peak;
}

// Takes the filter that leaves the least to encode, at the finest step that holds it with room to spare.
Attempt encodeBlock(const Block& block, const StreamDecoder& decoder) {
    const std::array<std::int32_t, kStreamFilters> peaks{peakResidue(block, decoder, 0), peakResidue(block, decoder, 1),
                                                         peakResidue(block, decoder, 2),
                                                         peakResidue(block, decoder, 3)};
    const int filter = static_cast<int>(std::ranges::min_element(peaks) - peaks.begin());

    // Nibbles reach 7 upwards, but only 6 steps are counted on. A peak of 100 sample units is too
    // much for shift 8 (6 * 16 = 96), so it gets shift 7 (6 * 32 = 192). At shift 0 the loop ends
    // whatever the peak, and attempt() clamps.
    int shift = kFinestShift;
    while (shift > 0 && peaks[filter] > 6 << stepBits(shift)) --shift;
    return attempt(block, decoder, filter, shift);
}

// `first` picks the channel: an even index is left, an odd one right. What lies past the end stays
// zero.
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
        // Once false it stays false: from then on the right decoder has a history of its own,
        // which a copy of the left one would break. Until then the copy includes the state, so the
        // right channel can part from the left at any block.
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
