/*
 * Brings the sword to life once enough pieces of its rock are gone; until then swordInStoneCode
 * returns at once. On its first live frame it silences two of the hero's sounds and raises the
 * storm, and from then on it turns and tends the storm's sound by distance. When its cue arrives
 * in g_setMe, it starts the next label.
 */
#include "worlds/medieval/sword.h"

#include "frame/sound.h"
#include "frontend/quest_progress.h"
#include "fx/ambient/light_storm.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/cutscene/timeline.h"

namespace {

constexpr int kCueSwordShown = 302;
constexpr float kStormSoundRange = 3.0f;
constexpr int kStormSoundFrames = 659;
constexpr int kStormFramesLimit = 740;

struct Sword {
    InstanceRef storm;
};

// These outlast the level, so the chorus is cut short only once in a game.
bool stormSoundArmed = true;
int stormFrames = 0;

void raiseStorm(Instance* self, Sword& sword) {
    if (dorrelInst) {
        stopChannel(dorrelInst->sound3d);
        stopChannel(heroRecord().cometSound);
    }
    sword.storm = InstanceRef::fromSlot(createLightStorm(self, 64, 9, self->radius, 1.2f));
}

// Going out of range stops the sound and arms it. The next frame in range starts it, and later
// ones move it and count.
void keepStormSound(Instance* self) {
    if (self->camDist > kStormSoundRange) {
        stormSoundArmed = true;
        return stopChannel(self->sound3d);
    }
    if (self->sound3d == kNoChannel && stormSoundArmed) {
        self->sound3d = create3dSound(sounds[kSoundHolySword], 3.0f, 2.0f);
        stormSoundArmed = false;
        return;
    }
    const ScopedSoundVolume unducked(FX_ORIGINAL_VOLUME);
    update3dSound(self->sound3d, self->pos);
    // The count runs on past 659, so the test below holds on one frame alone and later visits are
    // not cut off by it.
    if (stormFrames < kStormFramesLimit) ++stormFrames;
    if (stormFrames == kStormSoundFrames) stopChannel(self->sound3d);
}

}  // namespace

void initSwordInStone(int slot) {
    Instance* self = &inst[slot];
    self->code = swordInStoneCode;
    self->sound3d = kNoChannel;
    atomicSetEnvMap(self->atomic, sprites[kSpriteSpecular], 1.0f);
}

void swordInStoneCode(Instance* self) {
    if (dorrelPuzzles.swordRockPieces < kSwordRockPiecesGoal) return;
    auto& sword = record<Sword>(self);
    if (!sword.storm.wasSet()) raiseStorm(self, sword);
    keepStormSound(self);
    self->angY += 1.0f;
    posRotObject(self);

    if (g_setMe == kCueSwordShown) {
        globalTomAnim_playLabel("jesterwin2_setup");
        // Cleared so that one cue starts the label once.
        g_setMe = 0;
    }
}
