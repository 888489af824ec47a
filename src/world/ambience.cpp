/*
 * Plays background sounds whose volume, pitch or timing follows the hero's position. Each init
 * function creates a controller with a typed record, and the matching update function asks
 * listener() for the hero, does nothing without one, and otherwise adjusts the sound. Lasting
 * sounds keep a channel in sound3d, where a negative number means none; animal calls are single
 * sounds timed by two countdowns. The house wind's changing pitch is kept in file-wide numbers and
 * not in a record.
 */
#include "world/ambience.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "frame/sound.h"
#include "world/collision/shapes.h"
#include "world/controller.h"
#include "world/heights.h"
#include "world/level.h"
#include "world/listener.h"
#include "world/outdoor_volume.h"
#include "world/sound_controllers.h"

namespace {

// A fade-off so long that the sound is the same all over the level.
constexpr float kEverywhere = 100.0f;

struct LavaSound {
    int id = 0;
    float volume = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct WindSound {
    float volume = 0.0f;
    float maxVolume = 0.0f;
};

struct StreamSound {
    RwV3d a;
    RwV3d b;
    int waterfallChannel = kNoChannel;  // the stream itself is on `sound3d`
};

constexpr float kStreamVolume = 0.25f;
constexpr float kWaterfallVolume = 0.3f;
// The factor 0.2857143 in LV1AmbianceUpdate is 1 / 3.5, so the volume reaches 0 just where the
// channels are dropped. Change both together.
constexpr float kStreamReach = 3.5f;

// Animals that call now and then: a wait of random length, one call, and a gap that lets it finish.
struct AnimalCalls {
    int waitBase = 0;
    int gapFrames = 0;
    float volume = 0.0f;
    float fadeOff = 0.0f;
    // Starts from the fields above, which must therefore stay declared first: a waitBase of 300
    // puts the first call 300 counted updates after the start.
    int waitCountdown = waitBase;
    int gapCountdown = gapFrames;
    bool callDue = true;
};

// Each gap outlasts the longest call it follows: 88 frames for the birds and 243 in the town.
constexpr int kBirdGapFrames = 90;
constexpr int kTownGapFrames = 250;
constexpr float kTownMiddleZ = 2.538f;

// How far the house's wind is from its natural pitch, and where it is heading. They carry over from visit to visit.
int pitch = 0;
int pitchOffset = 0;

// The channel comes by reference, so a new one lands in the caller's record. Its first volume
// ignores nearness until the next update.
void keepStreamChannel(int& channel, SoundId id, float startVolume, float nearness) {
    if (channel >= 0) {
        updateSoundVol(channel, kStreamVolume * nearness);
    } else {
        channel = create3dSound(sounds[id], startVolume, kEverywhere);
    }
}

// Serves both as destroyCode and when the hero goes out of reach. Resetting each number makes a
// repeated call do nothing and tells keepStreamChannel to start afresh.
void silenceStream(Instance* self) {
    for (int* channel : {&self->sound3d, &record<StreamSound>(self).waterfallChannel}) {
        if (*channel >= 0) destroy3dSound(*channel);
        *channel = kNoChannel;
    }
}

void countGap(AnimalCalls& calls) {
    if (--calls.gapCountdown > 0) return;
    // The new wait lies between half and one and a half times waitBase: for 200, from 100 to 300
    // frames.
    calls.waitCountdown = toInt(calls.waitBase + calls.waitBase / 2 * randOnePMNew());
    calls.gapCountdown = calls.gapFrames;
    calls.callDue = true;
}

void playBirdCall(const Instance* self, const AnimalCalls& calls) {
    const auto sing = [&](SoundId id, int frames) {
        init_SoundFXCount(kBankSounds, self->pos, id, kPositional, frames, calls.volume, calls.fadeOff);
    };
    const float pick = randOneNew();
    if (pick < 0.2f) {
        sing(kSoundBird1, 49);
    } else if (pick < 0.4f) {
        sing(kSoundBird2, 60);
    } else if (pick < 0.6f) {
        sing(kSoundBird3, 88);
    }
}

// False when the hero is somewhere that the call does not carry to.
bool playTownCall(const Instance* self, const AnimalCalls& calls, const RwV3d& heroPos) {
    if (heroPos.y < -1.192f || heroPos.z < -8.847f) return false;  // in the sewers or the castle

    const auto play = [&](SoundId id, float volume, int frames) {
        init_SoundFXCount(kBankSounds, self->pos, id, kFlat, frames, volume, calls.fadeOff);
        return true;
    };
    const float pick = randOnePMNew();
    if (pick < -0.6f) return play(kSoundDog1, 0.6f, 76);
    if (pick < -0.2f) return play(kSoundDog2, 0.6f, 75);
    if (pick < 0.2f) return heroPos.z <= kTownMiddleZ && play(kSoundHowl, 0.6f, 243);
    if (pick < 0.6f) return heroPos.z >= kTownMiddleZ && play(kSoundWindChimes, 0.6f, 112);
    if (pick < 1.0f) return randOneNew() > 0.5f ? play(kSoundOwl1, 0.5f, 115) : play(kSoundOwl2, 0.5f, 93);
    return true;
}

// False when the pitch was at its target already.
bool stepWindPitch() {
    if (pitch == pitchOffset) return false;
    pitch += pitch < pitchOffset ? 1 : -1;
    return true;
}

// Two steps a frame. A new target is never between 0 and 400, so that every gust can be heard.
void wanderWindPitch() {
    constexpr int kGust = 400;
    const auto isTooMild = [] { return pitchOffset >= 0 && pitchOffset <= kGust; };

    // A new target is drawn only on arrival, from -200 to 1000 here and from -200 to 800 below. A
    // mild one goes to the nearer end here, so 150 becomes 0 and 250 becomes 400; below, a coin
    // toss picks the end.
    if (!stepWindPitch()) {
        pitchOffset = toInt(1200.0f * randOneNew() - 200.0f);
        if (isTooMild()) pitchOffset = pitchOffset < kGust / 2 ? 0 : kGust;
    }
    if (!stepWindPitch()) {
        pitchOffset = toInt(1000.0f * randOneNew() - 200.0f);
        if (isTooMild()) pitchOffset = randOneNew() < 0.5f ? 0 : kGust;
    }
}

}  // namespace

void init_LavaSound(int id, float volume, float top, float bottom) {
    createController(WorldMiddle, lavaSoundUpdate, LavaSound{id, volume, top, bottom});
}

void lavaSoundUpdate(Instance* self) {
    const auto& lava = record<LavaSound>(self);
    const Instance* hero = listener();
    if (!hero || hero->pos.y > lava.top) return;

    // Linear in height: with top 4, bottom 0 and volume 0.8, a hero at height 1 hears 0.6.
    const float volume = divideOrZero(lava.volume * (lava.top - hero->pos.y), lava.top - lava.bottom);
    if (self->sound3d < 0) self->sound3d = create3dSound(bankSample(kBankSounds, lava.id), 0.0f, kEverywhere);
    if (self->sound3d >= 0) updateSoundVol(self->sound3d, volume);
}

void init_WindSound(const RwV3d& pos, int id, float volume, float fadeOff) {
    if (Instance* self = createController(pos, windSoundUpdate, WindSound{volume, volume})) {
        self->sound3d = create3dSound(bankSample(kBankSounds, id), volume, fadeOff);
    }
}

void windSoundUpdate(Instance* self) {
    constexpr float kFullHeight = 3.0f;

    auto& wind = record<WindSound>(self);
    const Instance* hero = listener();
    if (!hero || self->sound3d < 0) return;

    if (hero->pos.y < 0.0f) {
        const float height = std::fmin(hero->pos.y - get_hi(hero->pos), kFullHeight);
        // Fades ten times faster than it grows. With maxVolume 0.6 and the hero 1 above the
        // ground, the volume settles around 0.2.
        wind.volume += wind.volume <= wind.maxVolume * height / kFullHeight ? 0.001f : -0.01f;
    } else if (wind.volume <= wind.maxVolume) {
        wind.volume += 0.01f;
    }
    updateSoundVol(self->sound3d, wind.volume);
}

void init_LV1Ambiance(const RwV3d& a, const RwV3d& b) {
    Instance* self = createController(WorldMiddle, LV1AmbianceUpdate, StreamSound{a, b});
    if (!self) return;
    // The waterfall channel is in the record, apart from sound3d, so ending the controller needs
    // this to free both.
    self->destroyCode = silenceStream;
    self->sound3d = create3dSound(sounds[kSoundStream], kStreamVolume, kEverywhere);
    record<StreamSound>(self).waterfallChannel = create3dSound(sounds[kSoundWaterfall], kWaterfallVolume, kEverywhere);
}

void LV1AmbianceUpdate(Instance* self) {
    auto& stream = record<StreamSound>(self);
    const Instance* hero = listener();
    if (!hero) return;

    const float distance = distPtToLine(hero->pos, stream.a, stream.b);
    if (distance > kStreamReach || hero->pos.z <= -3.0f || hero->pos.z >= 7.213f) return silenceStream(self);

    const float nearness = clampTo(1.0f - 0.2857143f * distance, 0.0f, 1.0f);
    keepStreamChannel(self->sound3d, kSoundStream, kStreamVolume, nearness);
    keepStreamChannel(stream.waterfallChannel, kSoundWaterfall, kWaterfallVolume, nearness);
}

void init_LV2Ambiance(int waitBase, float volume, float fadeOff) {
    createController(WorldMiddle, LV2AmbianceUpdate, AnimalCalls{waitBase, kBirdGapFrames, volume, fadeOff});
}

void LV2AmbianceUpdate(Instance* self) {
    auto& calls = record<AnimalCalls>(self);
    const Instance* hero = listener();
    // Returning before the countdown pauses it, so the wait goes on from the same number when the
    // hero comes back.
    if (!hero || hero->pos.x < -5.432f || hero->pos.x > 6.668f) return;  // out of the forest
    // Once run out, the wait stays at or below 0 through the gap, so each update gets past here
    // until countGap sets a new one. callDue keeps that to a single call.
    if (--calls.waitCountdown > 0) return;

    if (calls.callDue) {
        calls.callDue = false;
        playBirdCall(self, calls);
    }
    countGap(calls);
}

void init_LV4Ambiance(int waitBase, float volume, float fadeOff) {
    createController(WorldMiddle, LV4AmbianceUpdate, AnimalCalls{waitBase, kTownGapFrames, volume, fadeOff});
}

void LV4AmbianceUpdate(Instance* self) {
    auto& calls = record<AnimalCalls>(self);
    const Instance* hero = listener();
    if (!hero) return;

    // Puts the controller up to 2 units from the hero on x and z, anew each update, so that calls
    // come from varying spots.
    self->pos = hero->pos;
    self->pos.x += 2.0f * randOnePMNew();
    self->pos.z += 2.0f * randOnePMNew();
    if (--calls.waitCountdown > 0) return;

    if (calls.callDue) {
        calls.callDue = false;
        // callDue is already false, so a call that does not carry is lost, and the gap merely
        // begins an update later.
        if (!playTownCall(self, calls, hero->pos)) return;
    }
    countGap(calls);
}

void init_LV16Ambiance(int /*previousZone*/) {
    if (Instance* self = createController(WorldMiddle, LV16AmbianceUpdate, OutdoorVolume{.volume = 1.0f})) {
        self->sound3d = create3dSound(sounds[kSoundHouseWind], 0.432f, kEverywhere);
    }
}

void LV16AmbianceUpdate(Instance* self) {
    const Instance* hero = listener();
    if (!hero || self->sound3d < 0) return;

    const float volume = record<OutdoorVolume>(self).update(hero->pos, 1.0f);
    wanderWindPitch();
    // The wander is added to the sample's own pitch, so 0 is the natural sound.
    updateSoundPitch2(self->sound3d, self->pos, sounds[kSoundHouseWind].pitch + pitch, 0.2f * volume);
}
