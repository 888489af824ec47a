/*
 * Moves a bolt through three stages: held, flying and stuck. A new bolt copies the matrix of its
 * thrower's hand in each frame; firing gives it a velocity and swaps its code for the launch
 * version. That code first looks for a strike on the world, then for the hero, and only then moves
 * the bolt. One record serves all stages, and a zero velocity is what marks a launched bolt as
 * stuck.
 */
#include "enemies/bolt.h"

#include "enemies/common/bone_tilt.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/trails/contrail.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/blow_up.h"
#include "script/generic/bone_space.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/collision/lines.h"
#include "world/level.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kFlightFrames = 600;
// Two seconds at 60 frames a second; by the same measure a flight lasts ten at most and the poison
// adds five.
constexpr int kStuckFrames = 120;
constexpr int kPoisonFrames = 300;
constexpr float kWhooshRange = 0.8f;

struct Bolt {
    RwV3d velocity;  // zero once stuck
    int life = 0;
    RwV3d stuckVelocity;  // how and where it struck
    RwV3d stuckPoint;
    InstanceRef owner;
    bool whoosh = false;  // it has yet to sound as it passes the camera
};

// The instance's position and its frame's matrix must agree, because strikes and hits are tested
// against the one and the other places the model.
void setFrame(Instance* self, const RwMatrix& matrix) {
    self->frame->matrix = matrix;
    self->pos = matrix.pos;
}

RwMatrix handOf(Instance* thrower) { return boneMatrix(thrower, record<BoltHand>(thrower).boltFrame); }

Instance* putInHand(Instance* thrower, InstanceCode code) {
    Instance* self = instanceAt(init_inst(thrower->pos, g_objTOC_findIndexForName("bolt"), InstanceKind::Model, code));
    // Stored before the null check, so a failed creation leaves the hand empty rather than holding
    // an older bolt.
    record<BoltHand>(thrower).bolt = self;
    if (!self) return nullptr;
    setFrame(self, handOf(thrower));
    setAtomicFlags(self, kAtomicRender);
    record<Bolt>(self).owner = thrower;
    colour_object(self, 255, 255, 255);
    return self;
}

// The tip is an offset along the bolt's own z axis, the one that throwAtHero points along the
// flight.
void addTrail(Instance* self, float tip, SpriteId sprite, RwRGBA colour, int frames) {
    createFastRisingContrail(self, {0.0f, 0.0f, tip}, sprites[sprite], RwBlendFunction::One, colour, 32, frames,
                             0.0005f, 0.02f, 1.01f, 0.0002f, static_cast<float>(frames));
}

void rideInHand(Instance* self, const RwV3d& grip, float yaw) {
    Instance* owner = record<Bolt>(self).owner;
    // Read from left to right: turn the bolt, shift it to the grip in the hand's space, then carry
    // it into the world. If the owner is gone the bolt stays where it was.
    if (owner) setFrame(self, rotationMatrix(kAxisY, yaw) * translationMatrix(grip) * handOf(owner));
}

// Toward where the hero will be, if he keeps on as he is going.
RwV3d aimWithLead(const RwV3d& from, float speed, float inaccuracy) {
    // The random vector gives only a direction; how far the aim strays is drawn separately and
    // scaled by the inaccuracy.
    const RwV3d miss = unit(randVectorPM());
    const RwV3d toHero = dorrelInst->pos + miss * (inaccuracy * randOneNew()) - from;
    const float directTime = RwV3dLength(toHero) / speed;
    const float leadTime = RwV3dLength(toHero + dorrelInst->vel * directTime) / speed;
    // The mean of two flight times stands in for an exact solution. At speed 0.0375 a hero 3 units
    // off is 80 frames away; if he retreats at 0.01, the second time is 3.8 / 0.0375, about 101,
    // so the bolt is aimed where he will be after about 91.
    return unit(toHero + dorrelInst->vel * ((directTime + leadTime) / 2.0f));
}

void throwAtHero(Instance* self, Instance* thrower, float speed, float inaccuracy) {
    auto& hand = record<BoltHand>(thrower);
    rotObjBoneTowardPoint(thrower, hand.aimNode, -kAxisY, dorrelInst->pos);
    const RwV3d aim = aimWithLead(self->pos, speed, inaccuracy);

    RwMatrix& matrix = self->frame->matrix;
    matrix.at = aim;
    // Level and at right angles to the aim. An aim of (0, 0, 1) gives right (1, 0, 0) and up (0,
    // 1, 0).
    matrix.right = unit({aim.z, 0.0f, -aim.x});
    matrix.up = unit(cross(aim, matrix.right));

    auto& bolt = record<Bolt>(self);
    bolt.velocity = bolt.stuckVelocity = aim * speed;
    bolt.life = kFlightFrames;
    // With the hand emptied, releaseBoltHand can no longer remove the bolt if the thrower dies
    // while it flies.
    hand.bolt = {};
}

// Takes its arguments by value: it only asks.
bool wouldStrike(RwV3d pos, RwV3d velocity) { return bounce_sphere(pos, velocity, 0.04f, 0.7f); }

// Replaying the strike tells whether what it stuck in is still there.
void stayStuck(Instance* self, Bolt& bolt) {
    if (--bolt.life <= 0) fadeDelCode(self, 5);
    if (!wouldStrike(bolt.stuckPoint, bolt.stuckVelocity)) del_inst(self);
}

// True while it is still in flight.
bool testForStrike(Instance* self, Bolt& bolt) {
    if (bolt.whoosh && self->camDist < kWhooshRange) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundArrowFlyBy, kPositional, 46, 2.0f, 1.0f);
        bolt.whoosh = false;
    }
    if (RwV3dZeroLength(bolt.velocity)) {
        stayStuck(self, bolt);
        return false;
    }
    if (!wouldStrike(self->pos, bolt.velocity)) return true;
    // Velocity and place are saved before stopBolt clears the velocity, since stayStuck replays
    // the strike from them. The life left from the flight gives way to the shorter stuck time.
    bolt.stuckVelocity = bolt.velocity;
    bolt.stuckPoint = self->pos;
    bolt.life = kStuckFrames;
    stopBolt(self);
    return false;
}

bool hurtsHero(Instance* self, float radius) {
    // Only the present position is tested, not the path. A thief's bolt moves 0.0375 a frame by
    // default, less than its radius of 0.05, so it cannot step over a hero who stands in its way.
    if (distanceSquared(self->pos, dorrelInst->pos) >= square(radius)) return false;
    dorrelInst->hitLink = self;
    return true;
}

void flyOn(Instance* self, Bolt& bolt) {
    self->pos = self->frame->matrix.pos += bolt.velocity;
    // The count must fall below zero, so a life of 600 lasts for 600 moves and the next one
    // removes the bolt.
    if (--bolt.life < 0 || isOutsideWorld(self->pos)) del_inst(self);
}

}  // namespace

int initBolt(Instance* thief) {
    Instance* self = putInHand(thief, boltCode);
    if (!self) return kNoSlot;
    // Set while the bolt is still in the hand, but it stays silent there, as only the launch code
    // looks at it.
    record<Bolt>(self).whoosh = true;
    addTrail(self, 0.02f, kSpriteFog, {20, 240, 100, 255}, 32);
    return self->index;
}

int initFlameBolt(Instance* knight) {
    Instance* self = putInHand(knight, flameboltCode);
    if (!self) return kNoSlot;
    addTrail(self, 0.015f, kSpriteFireball, {255, 255, 255, 255}, 16);
    addTrail(self, 0.015f, kSpriteFog, {255, 255, 255, 255}, 32);
    return self->index;
}

void fireBolt(Instance* bolt, Instance* thief) {
    init_SoundFXCount(kBankSounds, thief->pos, kSoundCrossbow, kPositional, 49, 3.0f, 3.0f);
    bolt->code = boltLaunchCode;
    throwAtHero(bolt, thief, thiefBoltSpeed, thiefInaccuracy);
}

void fireFlameBolt(Instance* bolt, Instance* knight) {
    record<Bolt>(bolt).whoosh = true;
    bolt->code = flameboltLaunchCode;
    throwAtHero(bolt, knight, tallknightBoltSpeed, tallknightInaccuracy);
}

void releaseBoltHand(Instance* thrower) {
    auto& hand = record<BoltHand>(thrower);
    detachFrameFromBone(thrower, hand.boltFrame);
    dropInstance(hand.bolt);
}

void boltCode(Instance* self) { rideInHand(self, {0.015f, 0.003f, 0.003f}, -90.0f); }

void flameboltCode(Instance* self) { rideInHand(self, {-0.02f, 0.003f, 0.005f}, 90.0f); }

void boltLaunchCode(Instance* self) {
    auto& bolt = record<Bolt>(self);
    if (!testForStrike(self, bolt)) return;
    if (!hurtsHero(self, thiefBoltExplosionRadius)) return flyOn(self, bolt);
    // Added rather than set, so a second hit lengthens poison that is still running.
    dorrelStats.greenTimer += kPoisonFrames;
    createExplosionCloud3(self->pos, 16, sprites[kSpriteFog], {0, 255, 0, 125}, 0.05f);
    del_inst(self);
}

void flameboltLaunchCode(Instance* self) {
    auto& bolt = record<Bolt>(self);
    if (!testForStrike(self, bolt)) {
        bolt.whoosh = false;
        return;
    }
    if (!hurtsHero(self, tallknightBoltExplosionRadius)) return flyOn(self, bolt);
    init_SoundFXCount(kBankSounds, self->pos, kSoundArrowHit, kPositional, 42, 2.0f, 1.0f);
    createExplosionCloud(self->pos, 8, 0.045f);
    del_inst(self);
}

// testForStrike fills in the strike's place, velocity and life before it calls this; a direct call
// changes the velocity alone.
void stopBolt(Instance* self) { record<Bolt>(self).velocity = {}; }
