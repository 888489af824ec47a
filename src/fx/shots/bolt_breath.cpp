/*
 * Lays a chain of particles from a mouth bone to a point `length` ahead and shakes it anew in each
 * frame, so that it looks like lightning. createBoltBreath sets off two bursts, makes the chain
 * and fills the record that boltBreathCode then runs on. That code reads the bone afresh, so the
 * bolt swings with the head, and it tests the hero against the same two end points that crackle
 * draws between.
 */
#include "fx/shots/bolt_breath.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/lightning.h"
#include "fx/draw/special.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "script/generic/bone_space.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/collision/shapes.h"

namespace {

constexpr float kCrackle = 0.04f;
constexpr float kHitRadius = 0.1f;
constexpr int kDamage = 3;

struct BoltBreath {
    float boltLength = 0.0f;
    RwFrame* mouthFrame = nullptr;
    InstanceRef boltOwner;
    int boltFramesLeft = 0;
};

void crackle(std::span<Particle> nodes, const RwV3d& start, const RwV3d& end) {
    // An empty span would make `last` wrap round to a huge index. With a single node `last` is 0,
    // and the node ends up at `end`.
    if (nodes.empty()) return;
    const std::size_t last = nodes.size() - 1;
    nodes[0].pos = start;
    nodes[last].pos = end;
    for (std::size_t i = 1; i < last; ++i) {
        // Of 5 nodes `last` is 4, so node 1 sits a quarter of the way along, before its random
        // shift.
        const RwV3d along = (end - start) * static_cast<float>(i) / static_cast<float>(last);
        nodes[i].pos = start + along + randVectorPM() * kCrackle;
    }
}

}  // namespace

void createBoltBreath(Instance* owner, RwFrame* mouthFrame, int nodes, int frames, float length) {
    const RwMatrix mouth = boneMatrix(owner, mouthFrame);
    const RwV3d skyward = (mouth.at + kAxisY * 0.3f) * 0.1f;
    for (int i = 0; i < 2; ++i) {
        gen_lightning(mouth.pos, skyward, 25 + (randInt() & 15), 3, false, 0.05f, 4.0f, 0.2f, 0.38f, 255.0f);
    }

    Instance* bolt =
        instanceAt(init_string_particle_inst(mouth.pos, boltBreathCode, string_particles_drawcode, nodes, nodes));
    if (!bolt) return;
    add_string_particle(bolt, mouth.pos, 0.05f, sprites[kSpriteLightning], {180, 160, 255, 255});
    bolt->sound3d = create3dSound(sounds[kSoundBurning], 3.0f, 5.0f);
    record<BoltBreath>(bolt) = {length, mouthFrame, owner, frames};
}

void boltBreathCode(Instance* bolt) {
    auto& breath = record<BoltBreath>(bolt);
    const Instance* owner = breath.boltOwner;
    // The count drops before it is tested: a bolt of 10 frames crackles for 9 and is deleted in
    // the tenth.
    if (!owner || --breath.boltFramesLeft <= 0 || !(owner->flags & kFlagTrigger)) return del_inst(bolt);

    const RwMatrix mouth = boneMatrix(owner, breath.mouthFrame);
    const RwV3d end = mouth.pos + mouth.at * breath.boltLength;
    bolt->pos = mouth.pos;
    crackle(liveParticles(bolt), mouth.pos, end);

    // The line runs on behind the mouth, so the dragon's neck is no refuge.
    if (dorrelInst && RwV3dDistance(dorrelInst->pos, mouth.pos) < breath.boltLength &&
        distPtToLine(dorrelInst->pos, mouth.pos, end) < kHitRadius) {
        dorrelInst->hitLink = bolt;
        dorrelStats.pendingDamage = kDamage;
    }
    update3dSound(bolt->sound3d, bolt->pos);
}
