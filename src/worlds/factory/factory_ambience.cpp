/*
 * Keeps a looping sound at each of five fixed places for as long as the hero is near it. One
 * controller instance holds the channels, and channel i belongs to entry i of kEmitters. Each
 * frame isHeard decides whether a channel is to be opened, kept in place or stopped.
 */
#include "worlds/factory/factory_ambience.h"

#include <iterator>

#include "frontend/quest_progress.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "world/banks/sound_ids.h"
#include "world/level.h"
#include "worlds/factory/factory_state.h"

namespace {

struct Emitter {
    RwV3d pos;
    // How near the hero must be for the sound to run at all, apart from the fadeOff that is given
    // to the sound itself.
    float radius;
    SoundId sound;
    float volume;
    float fadeOff;
};

constexpr Emitter kEmitters[] = {
    {{0.177f, -2.227f, 7.854f}, 5.634f, kSoundGears, 1.0f, 2.5f},
    {{1.133f, 2.088f, -15.766f}, 3.894f, kSoundGears, 1.0f, 1.649f},
    {{4.332f, 2.934f, -4.36f}, 7.0f, kSoundWaspLoop, 1.0f, 5.0f},
    {{13.742f, -0.738f, -6.052f}, 5.5f, kSoundGears, 1.0f, 2.0f},
    {{1.499f, -3.665f, 15.275f}, 2.926f, kSoundBunsen, 0.375f, 0.5f},
};

struct FactoryAmbience {
    std::array<int, std::size(kEmitters)> ambienceChannels{};
};

bool isHeard(const Emitter& emitter) {
    if (dorrelPuzzles.factoryPowerOn == 1 || !dorrelInst) return false;
    // The wasps fall silent once their room is empty, even with the power still on.
    if (emitter.sound == kSoundWaspLoop && g_factory_getSwitch(kSwitchWarRoomEmpty)) return false;
    return RwV3dDistance(dorrelInst->pos, emitter.pos) < emitter.radius;
}

}  // namespace

void init_Level12AmbianceSound() {
    Instance* self = instanceAt(init_inst(WorldMiddle, kUntyped, InstanceKind::Code, Level12AmbianceSoundUpdate));
    // The array starts as zeros, while the update tests for kNoChannel, so it has to be filled
    // before the first update.
    if (self) record<FactoryAmbience>(self).ambienceChannels.fill(kNoChannel);
}

void Level12AmbianceSoundUpdate(Instance* self) {
    auto& channels = record<FactoryAmbience>(self).ambienceChannels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const Emitter& emitter = kEmitters[i];
        if (!isHeard(emitter)) {
            stopChannel(channels[i]);
        } else if (channels[i] == kNoChannel) {
            // A new channel gets its position from the next frame on.
            channels[i] = create3dSound(sounds[emitter.sound], emitter.volume, emitter.fadeOff);
        } else {
            update3dSound(channels[i], emitter.pos);
        }
    }
}
