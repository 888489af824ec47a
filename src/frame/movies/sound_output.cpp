/*
 * Plays the movie's sound through two halves of a small buffer that the audio interface reads by
 * DMA. Each time one half begins to play, the callback queues the other and has MixAudio fill it
 * from the decoder's ring of sound blocks. The callback runs from the start of the output to its
 * stop, so silence is mixed whenever no movie is sounding.
 */
#include "frame/movies/sound_output.h"

#include <algorithm>

#include "frame/movies/simple_control.h"
#include "platform/console/audio_interface.h"
#include "platform/console/os.h"

namespace {

constexpr int kPairsPerBlock = 160;
constexpr int kOwnOutput = 0;

// The gain grows with the square of the volume, to unity (32768) at 127.
constexpr auto VolumeTable = [] {
    std::array<std::uint16_t, 128> gains{};
    // 127 squared is 16129. Volume 64 gives 32768 * 4096 / 16129 = 8321, about a quarter, and the
    // largest product still fits in 32 bits.
    for (int i = 0; i < 128; ++i) gains[i] = static_cast<std::uint16_t>(32768 * i * i / 16129);
    return gains;
}();

int AudioSystem = kOwnOutput;
AIDMACallback OldAIDCallback = nullptr;
std::array<std::array<std::int16_t, 2 * kPairsPerBlock>, 2> SoundBuffer;
int SoundBufferIndex = 0;

// One half has just begun to play: name the other as the next, and fill it meanwhile.
void THPAudioMixCallback() {
    SoundBufferIndex ^= 1;
    auto& half = SoundBuffer[SoundBufferIndex];
    AIInitDMA(half);
    // Mixing takes a while, so other interrupts are let in meanwhile.
    const bool wereEnabled = OSEnableInterrupts();
    MixAudio(half);
    // DMA reads memory, not the cache, so the samples must be written back.
    DCStoreRange(half.data(), sizeof half);
    OSRestoreInterrupts(wereEnabled);
}

}  // namespace

void startMovieSoundOutput(int audioSystem) {
    const bool wereEnabled = OSDisableInterrupts();
    AudioSystem = audioSystem;
    SoundBufferIndex = 0;
    OldAIDCallback = AIRegisterDMACallback(THPAudioMixCallback);
    OSRestoreInterrupts(wereEnabled);

    // For other values the callback is installed, but the DMA is not started here.
    if (AudioSystem != kOwnOutput) return;
    SoundBuffer = {};
    DCStoreRange(&SoundBuffer, sizeof SoundBuffer);
    AIInitDMA(SoundBuffer[0]);
    AIStartDMA();
}

void stopMovieSoundOutput() {
    const bool wereEnabled = OSDisableInterrupts();
    AIRegisterDMACallback(OldAIDCallback);
    if (!OldAIDCallback) AIStopDMA();  // nobody is left to feed it
    OSRestoreInterrupts(wereEnabled);
}

void MixAudio(std::span<std::int16_t> out) {
    MovieControl& movie = SimpleControl;
    while (movie.isOpen && movie.audioOn && movie.hasAudio && out.size() >= 2) {
        MovieSoundBlock& block = movie.audioBlocks[movie.audioPlaySlot];
        // The play position stays on the empty block, which is the one the decoder fills next.
        if (block.pairsLeft == 0) break;
        // One call may span blocks: if 160 pairs are wanted and 100 are left, the other 60 come
        // from the next block.
        const std::size_t pairs = std::min<std::size_t>(block.pairsLeft, out.size() / 2);
        // The volume must lie within 0 to 127, the range of the table.
        const int gain = VolumeTable[static_cast<int>(movie.volume)];
        for (std::int16_t& sample : out.first(2 * pairs)) {
            sample = static_cast<std::int16_t>(std::clamp(*block.play++ * gain >> 15, -32768, 32767));
        }
        out = out.subspan(2 * pairs);
        block.pairsLeft -= static_cast<std::uint32_t>(pairs);
        if (block.pairsLeft == 0) movie.audioPlaySlot = (movie.audioPlaySlot + 1) % kMovieSoundBlocks;
    }
    std::ranges::fill(out, 0);
}
