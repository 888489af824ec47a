/*
 * Plays two sets of background sounds from code objects that have no model: creaks at given
 * points, and hook noises in the hold. Both count frames down to the next sound, and the counts
 * stand still while nobody is near: creaks go by the camera's distance, hooks by the hero's
 * position.
 */
#include "worlds/spirit/ship/ship_sounds.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "hero/hero.h"
#include "world/level.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kCreakFrames = 174;

struct Creak {
    int period = 0;
    int delay = 0;
    int length = kCreakFrames;
    bool armed = true;
    float hearDistance = 0.0f;
    float volume = 0.0f;
    float fadeOff = 0.0f;
};

struct HookNoise {
    bool clanks;  // the hook strikes something first
    int id;
    int frames;
    float volume;
    float fadeOff;
    float leastWait;
    float extraWait;
};

constexpr HookNoise kHookNoises[] = {
    {true, kSoundHookRattle1, 45, 0.8f, 1.0f, 60.0f, 60.0f},
    {true, kSoundHookRattle2, 34, 0.8f, 1.0f, 120.0f, 60.0f},
    {true, kSoundHookRattle3, 24, 0.8f, 1.0f, 60.0f, 180.0f},
    {false, kSoundHookSwing1, 51, 0.5f, 0.5f, 300.0f, 100.0f},
    {false, kSoundHookSwing2, 51, 0.5f, 0.5f, 120.0f, 300.0f},
    {false, kSoundHookSwing3, 52, 0.5f, 0.5f, 260.0f, 280.0f},
};

constexpr RwV3d kHookPlaces[] = {{-3.483f, -4.0f, 0.506f}, {-3.717f, -4.0f, -0.478f}, {-3.622f, -4.0f, -1.629f}};

struct HookSounds {
    // One countdown for each entry of kHookNoises, in the same order. The zeros drop to -1 in the
    // hero's first frame in the hold, so the three swings sound at once and the rattles follow
    // later.
    std::array<int, std::size(kHookNoises)> countdowns{120, 60, 180, 0, 0, 0};
};

bool isInHold(const RwV3d& p) { return p.y < -3.657f && p.x > -4.9f && p.x < -2.4f && p.z > -4.4f && p.z < 3.7f; }

void playDetuned(const RwV3d& pos, int id, int frames, float volume, float fadeOff) {
    // A draw of 0 gives 200 above the natural pitch, and a draw of 0.5 gives the natural pitch
    // itself.
    const int pitch = toInt(static_cast<float>(naturalPitch(kBankSounds, id)) + 200.0f - 400.0f * randOnePMNew());
    init_SoundPitch(kBankSounds, pos, id, frames, pitch, volume, fadeOff);
}

// Returns the frames until its next turn.
int play(const HookNoise& noise) {
    const RwV3d& place = kHookPlaces[randInt() % std::ssize(kHookPlaces)];
    if (noise.clanks) playDetuned(place, kSoundCaptainSwordSwing, 42, 0.72f, 1.0f);
    playDetuned(place, noise.id, noise.frames, noise.volume, noise.fadeOff);
    // The wait is counted from the start of the sound, not its end: for the first rattle a draw of
    // 0.5 gives 60 + 30 = 90 frames.
    return toInt(noise.leastWait + noise.extraWait * randOneNew());
}

}  // namespace

void init_CreakSound(const RwV3d& pos, int period, float range, float volume, float fadeOff) {
    Instance* self = instanceAt(init_inst(pos, kUntyped, InstanceKind::Code, creakSoundUpdate));
    if (!self) return;
    record<Creak>(self) = {
        .period = period, .delay = period, .hearDistance = range, .volume = volume, .fadeOff = fadeOff};
}

void creakSoundUpdate(Instance* self) {
    auto& creak = record<Creak>(self);
    // The distance is tested first, so the delay runs down only within range. Once it has reached
    // zero it keeps falling and lets every frame through until the creak is over.
    if (self->camDist >= creak.hearDistance || --creak.delay > 0) return;

    if (creak.armed) {
        const bool isLong = randOnePMNew() > 0.0f;
        init_SoundFXCount(kBankSounds, self->pos, isLong ? kSoundWoodCreak1 : kSoundWoodCreak2, kPositional,
                          isLong ? kCreakFrames : 129, creak.volume, creak.fadeOff);
        creak.armed = false;
    }
    // The full 174 frames are waited out even after the shorter creak of 129.
    if (--creak.length > 0) return;

    const int spread = creak.period / 2;
    // With a period of 300 the spread is 150, so a draw of 0.5 gives a delay of 375 frames, which
    // starts after the creak's own 174.
    creak.delay = toInt(static_cast<float>(creak.period) + static_cast<float>(spread) * randOnePMNew());
    creak.length = kCreakFrames;
    creak.armed = true;
}

// The object's own position does not matter, since the noises are played at kHookPlaces.
void init_HookSound() { init_inst(WorldMiddle, kUntyped, InstanceKind::Code, hookSoundUpdate); }

void hookSoundUpdate(Instance* self) {
    if (!dorrelInst || !isInHold(dorrelInst->pos)) return;

    auto& countdowns = record<HookSounds>(self).countdowns;
    for (std::size_t i = 0; i < countdowns.size(); ++i) {
        if (--countdowns[i] <= 0) countdowns[i] = play(kHookNoises[i]);
    }
}
