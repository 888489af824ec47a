/*
 * Encodes mono samples as DSP-ADPCM and puts a header of two 48-byte blocks before them. The
 * frames are encoded first, because the header needs their size, and because the decoder's state
 * at the loop is found by playing them back.
 */
#include "mkdisc/encode/sample_file.h"

#include <stdexcept>

#include "mkdisc/encode/dsp_encoder.h"
#include "platform/console/sound/sample_reader.h"

namespace {

constexpr std::size_t kHeaderBlock = 48;  // the header is two of these: the layout, then the decoder's parameters

// Counts in nibbles from the start of the frames, where each frame opens with a header byte, or
// two nibbles. Sample 0 is at nibble 2, sample 13 at 15, and sample 14 at 18, past the next
// header.
std::uint32_t nibbleOf(std::size_t sample) {
    return static_cast<std::uint32_t>(sample / kDspFrameSamples * 2 * kDspFrameBytes + 2 + sample % kDspFrameSamples);
}

// The state that the console's decoder is in when it first comes to this sample.
AXAdpcmContext contextAt(const Bytes& frames, const DspCoefficients& coefficients, std::size_t sample) {
    // The histories must be decoded values, not the input samples, since the encoding loses
    // detail. For sample 0 nothing is played.
    SampleReader reader{.address = {.endAddress = nibbleOf(sample)}, .decoder = {coefficients}, .finished = false};
    for (std::size_t i = 0; i < sample; ++i) reader.next(frames);
    return {frames[sample / kDspFrameSamples * kDspFrameBytes], reader.decoder.history1, reader.decoder.history2};
}

void writeContext(ByteWriter& out, const AXAdpcmContext& context) {
    out.u16(context.predictorScale);
    out.i16(context.history1);
    out.i16(context.history2);
}

}  // namespace

Bytes encodeSampleFile(std::span<const std::int16_t> samples, int rate, std::optional<std::size_t> loopStart) {
    if (samples.empty() || rate <= 0) throw std::invalid_argument("a sound needs samples and a rate");
    // The last sample cannot be the loop's start: of 10 samples, 8 is the highest allowed.
    if (loopStart && *loopStart + 1 >= samples.size()) throw std::invalid_argument("a loop needs two samples or more");

    const DspCoefficients coefficients = fitDspCoefficients(samples);
    DspDecoder decoder{coefficients};
    ByteWriter frames;
    encodeDspFrames(samples, decoder, frames);
    // The place of the last real sample itself, so the silence that fills up its frame lies beyond
    // the end. With 20 samples it is nibble 23 of 32.
    const std::uint32_t lastNibble = nibbleOf(samples.size() - 1);

    ByteWriter out;
    out.text("VAGp", 8);
    out.u32(loopStart ? nibbleOf(*loopStart) : 0);
    out.u32(static_cast<std::uint32_t>(frames.size()));
    out.i32(rate);
    out.u32(loopStart ? lastNibble : 0);
    out.u32(lastNibble);
    out.align(kHeaderBlock);

    for (const std::int16_t coefficient : coefficients) out.i16(coefficient);
    out.u16(0);  // gain
    writeContext(out, contextAt(frames.data(), coefficients, 0));
    writeContext(out, contextAt(frames.data(), coefficients, loopStart.value_or(0)));
    out.align(kHeaderBlock);

    out.bytes(frames.data());
    return out.take();
}
