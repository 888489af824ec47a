/*
 * Plays the game's samples through SDL's audio queue, without a callback. openSpeaker starts the
 * device, playOnSpeaker feeds it while keeping the delay within bounds, and closeSpeaker shuts it
 * down. A device of 0 means silence, and samples are then dropped.
 */
#include "platform/console/host/speaker.h"

#include <SDL.h>

#include <array>

#include "platform/console/host/quiet.h"
#include "platform/console/windowless.h"

namespace {

constexpr int kSamplesPerMillisecond = 2 * kConsoleSampleRate / 1000;

// The device's clock is not quite ours, and frames come late at times: keep a cushion, but never a long one.
constexpr std::array<std::int16_t, 40 * kSamplesPerMillisecond> kCushion{};
constexpr Uint32 kMostQueuedBytes = 150 * kSamplesPerMillisecond * sizeof(std::int16_t);

SDL_AudioDeviceID device = 0;

}  // namespace

void openSpeaker() {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{.freq = kConsoleSampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = 512};
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device) SDL_PauseAudioDevice(device, 0);
}

void closeSpeaker() {
    device = 0;
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playOnSpeaker(std::span<const std::int16_t> samples) {
    if (!device) return;
    const Uint32 queued = SDL_GetQueuedAudioSize(device);
    // Drops the whole batch, so that the delay can't keep growing when the device plays more
    // slowly than the game produces.
    if (queued > kMostQueuedBytes) return;
    // Empty means the start or a gap: 40 milliseconds of silence go in ahead, so that the next
    // late frame doesn't cause another gap at once.
    if (queued == 0) SDL_QueueAudio(device, kCushion.data(), sizeof kCushion);
    SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}
