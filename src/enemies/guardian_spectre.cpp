/*
 * Takes a spectre from waiting its turn, through sparks, to wandering, chasing and losing a life.
 * Every frame it looks up its room's TestRoom record, claims a place there if one is free, and
 * then either counts down to its appearance or acts. The count of active spectres in that record
 * is shared: a claim raises it and loseLife lowers it, which lets another in. A hit does not take
 * the life at once; that happens when the fade of SpectreState::Hit is over.
 */
#include "enemies/guardian_spectre.h"

#include "enemies/spectre.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/screen_flags.h"
#include "fx/ambient/electric_chain.h"
#include "fx/shots/spirit_blast.h"
#include "hero/damage.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/collision/shapes.h"
#include "world/level.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/trials/rooms.h"

namespace {

// The pillar's axis, from the world's middle.
constexpr RwV3d kPillarTop{-26.8f, -0.4f, 23.4f};
constexpr RwV3d kPillarFoot{-26.8f, -4.7f, 23.4f};
constexpr float kFullPullDistance = 7.0f;

// Not from the world's middle: the level is built round the origin.
constexpr RwV3d kWanderCentre{-26.8f, -2.55f, 23.4f};

// Used both ways: a wanderer nearer than this attacks at once, and a chaser can give up only when
// farther away.
constexpr float kChaseRange = 1.5f;
// Top and bottom speed differ by at most 0.01, so a full change of pace takes about ten frames.
constexpr float kSpeedStep = 0.001f;

// Both fields get the same number, so the share left starts at 1. With 300 and 900 the wait is 300
// to 1200 frames. The least must stay above 0, because materialise divides by materialiseStart.
void waitToMaterialise(GuardianSpectre& guardian, float least, float spread) {
    guardian.materialiseCount = guardian.materialiseStart = toInt(least + spread * randOneNew());
}

// The lives are added to the room's total only when the link is first made, so each spectre is
// counted once: three of them add 6. A null result makes the caller skip the frame.
TestRoom* joinRoom(GuardianSpectre& guardian) {
    if (!guardian.room.wasSet()) {
        guardian.room = InstanceRef::fromSlot(getFirstInstanceWithCode(spectreRoomCode));
        if (guardian.room) record<TestRoom>(guardian.room).spectresTotal += guardian.spectreLives;
    }
    return findRecord<TestRoom>(guardian.room);
}

void spark(const Instance* self, const Spectre& spectre) {
    const RwV3d& at = self->frame->matrix.at;
    const RwV3d from = spectre.spectreHome + at * 0.5f;
    // The far end lies on a sphere of radius 0.75 round a point one length of the facing vector
    // beyond the near end, so the arcs scatter but keep leading forward.
    const RwV3d to = from + at + unit(randVectorPM()) * 0.75f;
    init_electric_chain(from, to, false, true, false);
    if (randOneNew() < 0.2f) {
        const int pitch = naturalPitch(kBankSounds, kSoundShock) + toInt(800.0f * randOneNew() - 400.0f);
        init_SoundPitch(kBankSounds, self->pos, kSoundShock, 42, pitch, 3.0f, 1.2f);
    }
}

// The sparks come ever more often.
void materialise(Instance* self, const Spectre& spectre, GuardianSpectre& guardian) {
    --guardian.materialiseCount;
    // The chance of a spark is 1 less this share, tried on every fifth frame. From a start of 600,
    // it is a quarter with 450 frames left and a half with 300.
    const float left = static_cast<float>(guardian.materialiseCount) / static_cast<float>(guardian.materialiseStart);
    if (framecnt % 5 == 0 && randOneNew() > left) spark(self, spectre);
    if (guardian.materialiseCount != 0) return;
    self->renderMode = RenderMode::Blended;
    // loseLife left it at 0, so a second appearance would be invisible without this.
    self->alpha = 255;
    self->flags |= kFlagHomingTarget;
}

// Runs on each frame that the request stands, drawing a new wait each time; the last draw, 100 to
// 700 frames, is the one that counts.
void reset(Instance* self, const Spectre& spectre, GuardianSpectre& guardian) {
    guardian.spectreActive = false;
    guardian.spectreLives = kGuardianLives;
    waitToMaterialise(guardian, 100.0f, 600.0f);
    self->pos = spectre.spectreHome;
    position_object(self);
    self->flags &= ~kFlagHomingTarget;
}

// Drawn toward the pillar the farther it strays, and turned away from it when close.
RwV3d steerRoundPillar(const RwV3d& pos, RwV3d wanted) {
    // Both weights come from the distance to the pillar's axis, not to its foot, so height makes
    // no difference. At 3.5 the first is 0.5; the second is 0 up to a distance of 1 and 1 from 2
    // onward. The inward direction is flattened, so the pillar itself asks for no climb or dive.
    const RwV3d foot = WorldMiddle + kPillarFoot;
    const float distance = distPtToLine(pos, WorldMiddle + kPillarTop, foot);
    const RwV3d inward = unit(horizontal(foot - pos));
    wanted = unit(RwV3dLerp(inward, wanted, clampTo(distance / kFullPullDistance, 0.0f, 1.0f)));
    return unit(RwV3dLerp(wanted, -inward, clampTo(distance - 1.0f, 0.0f, 1.0f)));
}

void fly(Instance* self, const GuardianSpectre& guardian) {
    const RwV3d wanted = steerRoundPillar(self->pos, spectreWantedDirection(self));
    flySpectre(self, wanted, guardian.turnInertia, SpectreFlight::Sliding);
}

// Called only while wandering or chasing, so a spectre that is already fading from a hit takes no
// other.
void takeHits(Instance* self) {
    Instance* blast = hitObjCodeSph(self, spiritBlastCode, kSpectreHitRadius);
    // Only a blast still in flight counts; one that has begun to burst is ignored.
    if (blast && record<SpiritBlast>(blast).burstState == BurstState::Flying) {
        blast->hitLink = self;
        spectreHitEffect(self);
    }
    if (hitGhostWaveSphere(self, self->bboxMax.y)) spectreHitEffect(self);
}

RwV3d wanderPoint(float reach) {
    const RwV3d direction = unit(randVectorPM());
    // The distance is drawn evenly, not the volume, so points crowd toward the centre.
    return kWanderCentre + direction * (reach * randOneNew());
}

bool coinFlip() { return (randInt() & 1) == 0; }

void wander(Instance* self, Spectre& spectre, const GuardianSpectre& guardian) {
    // The new state takes effect on the next frame; the rest of this one still flies as a
    // wanderer.
    if (objRange(self, dorrelInst) < kChaseRange) {
        spectre.spectreState = SpectreState::Attacking;
        spectre.spectreTimer = toInt(300.0f * randOneNew());
    }
    // Even with the hero far off, each time the timer runs out there is an even chance of an
    // attack.
    if (--spectre.spectreTimer < 0) {
        if (coinFlip()) spectre.spectreState = SpectreState::Attacking;
        spectre.spectreTimer = toInt(300.0f * randOneNew());
    }
    if (vecRange(self->pos, spectre.flyTarget) < 0.1f) spectre.flyTarget = wanderPoint(3.0f);
    if (spectre.flySpeed > guardian.minFlySpeed) spectre.flySpeed -= kSpeedStep;
    fly(self, guardian);
    takeHits(self);
}

void chase(Instance* self, Spectre& spectre, const GuardianSpectre& guardian) {
    // Set before the state can change, so that the wander point chosen below is not overwritten.
    spectre.flyTarget = dorrelInst->pos;
    if (--spectre.spectreTimer < 0) {
        if (coinFlip() && objRange(self, dorrelInst) > kChaseRange) {
            spectre.spectreState = SpectreState::Wandering;
            spectre.flyTarget = wanderPoint(5.0f);
        }
        spectre.spectreTimer = toInt(600.0f * randOneNew());
    }
    if (spectre.flySpeed < guardian.maxFlySpeed) spectre.flySpeed += kSpeedStep;
    fly(self, guardian);
    spectreFreezeBallAttack(self);
    takeHits(self);
}

void loseLife(Instance* self, GuardianSpectre& guardian, TestRoom& room) {
    // Going from 2 lives to 1 starts a new wait. Going from 1 to 0 starts none, and
    // guardianSpectreCode will not let it in again unless a reset restores the lives.
    if (--guardian.spectreLives > 0) waitToMaterialise(guardian, 300.0f, 900.0f);
    guardian.spectreActive = false;
    self->alpha = 0;
    self->renderMode = RenderMode::World;
    self->flags &= ~kFlagHomingTarget;
    --room.activeSpectres;
    --room.spectresLeft;
}

// It never advances its skeleton: it glides in the pose that it was set up in.
void act(Instance* self, Spectre& spectre, GuardianSpectre& guardian, TestRoom& room) {
    spectreFlyBySound(self, 1.0f);
    switch (spectre.spectreState) {
    case SpectreState::Waiting:
        spectre.nearSoundArmed = true;
        spectre.spectreState = SpectreState::Idle;
        break;
    case SpectreState::Idle:
        blendSpectreClip(self, kSpectreClipFly);
        spectre.spectreTimer = 60;
        spectre.spectreState = SpectreState::Wandering;
        break;
    case SpectreState::Wandering: wander(self, spectre, guardian); break;
    case SpectreState::Attacking: chase(self, spectre, guardian); break;
    case SpectreState::Hit:
        if (fadeHitSpectre(self)) loseLife(self, guardian, room);
        break;
    }
}

}  // namespace

void setUpGuardianSpectre(Instance* self) {
    auto& guardian = record<GuardianSpectre>(self);
    waitToMaterialise(guardian, 300.0f, 900.0f);
    guardian.minFlySpeed = 0.005f + 0.005f * randOneNew();
    guardian.maxFlySpeed = guardian.minFlySpeed + 0.01f * randOneNew();
    record<Spectre>(self).flySpeed = guardian.minFlySpeed;
    guardian.turnInertia = 25.0f + 25.0f * randOneNew();
    self->code = guardianSpectreCode;
}

void guardianSpectreCode(Instance* self) {
    auto& spectre = record<Spectre>(self);
    auto& guardian = record<GuardianSpectre>(self);
    TestRoom* room = joinRoom(guardian);
    if (!room) return;

    // Claimed before the menu check, so a spectre can take its place while a menu is up, though it
    // does nothing more until the menu closes.
    const bool hasPlace = room->running && room->activeSpectres < room->maxActiveSpectres;
    if (!guardian.spectreActive && guardian.spectreLives > 0 && hasPlace) {
        guardian.spectreActive = true;
        ++room->activeSpectres;
    }
    if (MENU_FLAG) return;

    // Both flags are read before materialise runs. On the frame that the count reaches 0 this is
    // still true, so the spectre appears now and first acts on the next frame.
    const bool materialising = guardian.spectreActive && guardian.materialiseCount > 0;
    const bool hidden = !guardian.spectreActive || guardian.spectreLives == 0;
    if (materialising) materialise(self, spectre, guardian);
    if (hidden) self->renderMode = RenderMode::World;
    if (room->resetRequest) reset(self, spectre, guardian);
    if (room->roomPassed) return del_inst(self);
    if (!materialising && !hidden && !room->resetRequest) act(self, spectre, guardian, *room);
}
