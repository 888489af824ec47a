// Walks a DSP-ADPCM sample in audio memory, nibble by nibble and round its loop.
#pragma once

#include <cstdint>
#include <span>

#include "platform/console/sound/adpcm.h"
#include "platform/console/voices.h"

std::span<const std::uint8_t> audioMemory();

struct SampleReader {
    // Addresses count nibbles: the byte is at half the address, and an even address means its high
    // nibble.
    AXVoiceAddress address;
    DspDecoder decoder;
    int header = 0;
    AXAdpcmContext loopContext;
    bool finished = true;

    void enter(const AXAdpcmContext& context) {
        header = context.predictorScale;
        decoder.history1 = context.history1;
        decoder.history2 = context.history2;
    }

    std::int16_t next(std::span<const std::uint8_t> memory) {
        constexpr std::uint32_t kFrameNibbles = 2 * kDspFrameBytes;
        std::uint32_t& at = address.currentAddress;
        finished = finished || at / 2 >= memory.size();
        if (finished) return 0;
        // The first two nibbles of each 16 are the header. At 32 or 33 it is read from byte 16,
        // and decoding goes on at 34.
        if (at % kFrameNibbles < 2) {
            header = memory[at / 2];
            at = (at & ~1u) + 2;
        }
        const std::int16_t sample = decoder.decode(header, memory[at / 2] >> (at % 2 ? 0 : 4));
        // The end address is inclusive: its sample is decoded before the loop or the stop.
        if (at < address.endAddress) {
            ++at;
        } else if (address.loop) {
            at = address.loopAddress;
            // A loop may start inside a frame, where no header would be read, so header and
            // history are restored.
            enter(loopContext);
        } else {
            finished = true;
        }
        return sample;
    }
};
