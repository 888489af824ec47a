/*
 * Plays one claw's lightning for one frame, timed by the boss's state timer as it runs down.
 * Random sparks reach further as the charge grows, and in the last frames an attacking claw also
 * sends a bolt at the hero. The boss is only read here; the caller learns of a hit from the
 * result.
 */
#include "enemies/vorlak/claw_lightning.h"

#include <algorithm>

#include "enemies/vorlak/arena/scenery.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/electric_chain.h"
#include "hero/hero.h"
#include "script/generic/bone_space.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kStrikeFrames = 16;
constexpr float kOvershoot = 1.3f;  // of a bolt that passes through the hero
constexpr float kHitRange = 0.1f;

void spark(const RwV3d& from, const RwV3d& to) {
    if (randOneNew() < 0.01f) {
        const int pitch = naturalPitch(kBankSounds, kSoundShock) + toInt(400.0f * randOneNew());
        init_SoundPitch(kBankSounds, from, kSoundShock, 42, pitch, 0.2f, 0.3f);
    }
    init_electric_chain(from, to, false, true, false);
}

bool strike(const RwV3d& tip) {
    const bool scaring = dorrelInst->flags & kHeroFlagScaring;
    // A scaring hero is not the end of the bolt: it is aimed 30 percent past him, and the result
    // is then no hit, however near it passes.
    RwV3d end = scaring ? tip + (dorrelInst->pos - tip) * kOvershoot : dorrelInst->pos;
    // Scenery may pull the end back. The range test below then fails unless the obstacle is within
    // 0.1 of the hero, so cover works.
    strikeScenery(tip, end);
    init_electric_chain(tip, end, true, false, false);
    if (randOneNew() < 0.1f) init_SoundFXCount(kBankSounds, tip, kSoundDragonZap, kPositional, 181, 4.0f, 100.0f);
    return !scaring && RwV3dDistance(end, dorrelInst->pos) < kHitRange;
}

}  // namespace

bool lightningChargeAndAttack(Instance* boss, RwFrame* claw, bool attack, float length) {
    const int timer = record<Vorlak>(boss).stateTimer;
    const auto elapsed = static_cast<float>(kLightningFrames - timer);
    // In units of the step's length: 10 at the start, 17.5 halfway, 25 at the end. The cap holds
    // it there if the timer runs below zero.
    const float reach = std::min(10.0f + 15.0f * elapsed / kLightningFrames, 25.0f);
    const RwV3d tip = bonePoint(boss, claw);
    const RwV3d step = randDirection() * length;
    if (randInt() % 2 == 0) spark(tip + step, tip + step * reach);
    // The strike fills the last 16 frames, with the timer from 15 down to 0.
    return attack && timer >= 0 && timer < kStrikeFrames && strike(tip);
}
