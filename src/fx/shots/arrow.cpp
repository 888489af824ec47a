/*
 * Runs an archer's bow string and arrows, each arrow with a jagged trail. An arrow is created
 * hidden; arrowCode lays it along the bow each frame until its state is set to Released, then
 * flies it until it hits something or its time runs out. Its `vel` holds a unit direction that
 * lieOnBow sets and the flight takes over, so an arrow must have lain on the bow before it is
 * loosed. String and waiting arrow are deleted once their archer is gone, while a loosed arrow
 * flies on.
 */
#include "fx/shots/arrow.h"

#include "frame/engine_utils.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/draw/special.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kFlightFrames = 120;
constexpr float kAimCosine = 0.9848f;  // ten degrees
constexpr int kStreaks = 4;
constexpr int kStreakNodes = 12;

// The frames are bones of the archer, so stringCode reads them only after it has checked that
// stringOwner is still there.
struct BowString {
    InstanceRef stringOwner;
    RwFrame* stringMidFrame = nullptr;
    RwFrame* stringEndFrame1 = nullptr;
    RwFrame* stringEndFrame2 = nullptr;
};

Instance* createThreads(const RwV3d& pos, InstanceCode code, int threads, int nodes) {
    Instance* pool =
        instanceAt(init_string_particle_inst(pos, code, string_particles_drawcode, threads * nodes, nodes));
    for (int i = 0; i < threads; ++i) add_string_particle(pool, pos, 0.01f, sprites[kSpriteArc], {255, 255, 255, 127});
    return pool;
}

// The result has to go through the archer's matrix before it can serve as a position in the world,
// as lieOnBow does. A missing bone counts as the origin.
RwV3d inArcherSpace(RwFrame* bone) { return bone ? RwFrameGetLTM(bone).pos : RwV3d{}; }

// The model's origin is half-way along the shaft.
void pointFromTail(Instance* self, const RwV3d& direction) {
    // A direction of length 1 and not a speed; fly multiplies it by arrowSpeed.
    self->vel = direction;
    // Each call moves the arrow on by its radius, so lieOnBow first puts the position back to the
    // hand every frame.
    self->pos += direction * self->radius;
    RwFrameLookAt(self->frame, self->pos, direction);
}

void lieOnBow(Instance* self, const Arrow& arrow) {
    const RwV3d hand = inArcherSpace(arrow.nockFrame) + kAxisY * 0.01f;
    // The hand is lifted by 0.01 but nockRest is not, so even before the draw this is 0.01 and not
    // 0. The tip then lies 0.03 from the hand, and the direction below has a length to divide by.
    const float draw = RwV3dDistance(arrow.nockRest, hand);
    const RwV3d tip = hand + unit(inArcherSpace(arrow.bowFrame) - hand) * (3.0f * draw);
    const RwMatrix& archerSpace = arrow.arrowOwner->frame->matrix;
    self->pos = transformPoint(hand, archerSpace);
    pointFromTail(self, unit(transformPoint(tip, archerSpace) - self->pos));
    // createArrow leaves the model hidden, so that it is first seen once it lies properly on the
    // bow.
    setAtomicFlags(self, kAtomicRender);
}

// A shot that is nearly true is made true.
void release(Instance* self, Arrow& arrow) {
    arrow.arrowState = ArrowState::Flying;
    arrow.arrowLife = kFlightFrames;
    if (!dorrelInst) return;
    const RwV3d toHero = unit(dorrelInst->pos - self->pos);
    // The correction is made once, toward where the hero is at this moment. Beyond ten degrees the
    // arrow keeps the bow's direction, and in neither case does it steer in flight.
    if (dot(toHero, self->vel) > kAimCosine) pointFromTail(self, toHero);
}

void fly(Instance* self, Arrow& arrow) {
    // The flag stays set until the arrow is near the camera, so a shot from far away is heard when
    // it comes close, and only once.
    if (self->camDist < 0.8f && arrow.releaseSoundPending) {
        const int pitch = toInt(0.9f * static_cast<float>(naturalPitch(kBankSounds, kSoundShock)));
        init_SoundPitch(kBankSounds, self->pos, kSoundShock, 42, pitch, 1.5f, 0.5f);
        arrow.releaseSoundPending = false;
    }

    // The surroundings are tested at the position before the step, the hero at the one after it.
    bool hit = sphere_check(self->pos, 0.05f);
    const RwV3d move = self->vel * arrow.arrowSpeed;
    // At 0.08 a frame for at most 120 frames an arrow covers up to 9.6 units.
    self->pos += move;
    // Only the position is written to the matrix; the rotation from pointFromTail stays valid
    // because the direction no longer changes.
    self->frame->matrix.pos = self->pos;
    RwFrameUpdateObjects(self->frame);

    if (dorrelInst && RwV3dDistance(dorrelInst->pos, self->pos) < kHeroCollisionRadius) {
        hit = true;
        dorrelInst->hitLink = self;
    }
    if (hit) {
        // Steps back to the last position before the hit, so that the cloud does not start inside
        // what was struck.
        self->pos -= move;
        createExplosionCloud2(self->pos, 16, sprites[kSpritePuff], 0.01f);
    }
    if (--arrow.arrowLife == 0 || hit) del_inst(self);
}

// Each streak is a fresh jagged line from the tip backward.
void layTrail(const Instance* self, Instance* trail) {
    trail->pos = self->pos + self->vel * 0.02f;
    const RwV3d back = self->vel * (-0.5f * self->radius);
    // Half the length of an average step, which keeps the jitter in proportion to the arrow's
    // size.
    const float jag = 0.5f * RwV3dLength(back) / kStreakNodes;
    for (const std::span<Particle> nodes : liveGroups(trail)) {
        nodes[0].pos = trail->pos;
        // The streaks share a start but end apart: 8 jags are a third of the trail's length, so
        // they fan out toward the tail.
        RwV3d remaining = back + randVectorPM() * (8.0f * jag);
        for (int i = 1; i < kStreakNodes; ++i) {
            // Each step takes an equal share of what is left, first 1/11 and at last all of it,
            // plus jitter. Because `remaining` loses the step actually taken, later steps make up
            // for earlier jitter and only the last one's remains.
            const RwV3d step = randVectorPM() * jag + remaining / static_cast<float>(kStreakNodes - i);
            nodes[i].pos = nodes[i - 1].pos + step;
            remaining -= step;
        }
    }
}

}  // namespace

int createString(Instance* archer, RwFrame* midFrame, RwFrame* endFrame1, RwFrame* endFrame2) {
    Instance* string = createThreads(bonePoint(archer, midFrame), stringCode, 1, 3);
    if (!string) return kNoSlot;
    record<BowString>(string) = {archer, midFrame, endFrame1, endFrame2};
    return string->index;
}

void stringCode(Instance* string) {
    const auto& bow = record<BowString>(string);
    if (!bow.stringOwner) return del_inst(string);
    // The nodes are joined in order, so the hand has to be the middle one for the string to bend
    // there.
    string->particles[0].pos = bonePoint(bow.stringOwner, bow.stringEndFrame1);
    string->particles[1].pos = bonePoint(bow.stringOwner, bow.stringMidFrame);
    string->particles[2].pos = bonePoint(bow.stringOwner, bow.stringEndFrame2);
}

int createArrow(Instance* archer, RwFrame* nockFrame, RwFrame* bowFrame) {
    const RwV3d nock = bonePoint(archer, nockFrame);
    Instance* self = instanceAt(init_inst(nock, g_objTOC_findIndexForName("bowArrow"), InstanceKind::Model, arrowCode));
    if (!self) return kNoSlot;
    setAtomicFlags(self, 0);
    self->destroyCode = arrowDestroy;
    // nockRest is measured here, so the arrow has to be created before the hand starts to draw.
    record<Arrow>(self) = {.nockRest = inArcherSpace(nockFrame),
                           .arrowSpeed = 0.08f,
                           .arrowOwner = archer,
                           .nockFrame = nockFrame,
                           .bowFrame = bowFrame,
                           .arrowTrail = createThreads(nock, nullptr, kStreaks, kStreakNodes),
                           .releaseSoundPending = true};
    return self->index;
}

void arrowCode(Instance* self) {
    auto& arrow = record<Arrow>(self);
    // release sets the state to Flying, so the test below already moves the arrow in the frame in
    // which it is loosed.
    if (arrow.arrowState == ArrowState::Released) release(self, arrow);
    if (arrow.arrowState == ArrowState::Flying) {
        fly(self, arrow);
    } else if (arrow.arrowOwner) {
        lieOnBow(self, arrow);
    } else {
        del_inst(self);
    }
    if (arrow.arrowTrail) layTrail(self, arrow.arrowTrail);
}

// The trail is an instance without code of its own, so nothing else here would remove it.
void arrowDestroy(Instance* self) { dropInstance(record<Arrow>(self).arrowTrail); }
