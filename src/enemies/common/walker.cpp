/*
 * Carries a walking enemy from placement to deletion. Setup fills its Walker record and starts it
 * idling; a type's own code then changes state and `target`, and `turn2Face` turns the walker and,
 * in the walking state, moves it until it arrives. The clip helpers set `timer` together with the
 * clip, so the two stay in step. At the end `dieFadeCode` runs the walker through dying and fading
 * to deletion.
 */
#include "enemies/common/walker.h"

#include <string>

#include "enemies/common/path_start.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "hero/hero.h"
#include "hero/shadow.h"
#include "script/clip_loading.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/impact.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/collision/spheres.h"
#include "world/heights.h"

namespace {

constexpr float kSpeedEasing = 0.0416667f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kBodyRadius = 0.05f;
constexpr int kFadeStep = 8;

float clipTime(const Walker& walker, int clip) {
    // A clip beyond the type's list gets 0, so its timer has run out from the start.
    return clip < std::ssize(walker.clipTimes) ? walker.clipTimes[clip] : 0.0f;
}

// The further it still has to turn, the shorter the step.
void stepForward(Instance* self, Walker& walker, float turnLeft) {
    // At 0 degrees the step is full, at 90 about half, and at 180 still 1/181 of it, so turning
    // alone never brings it to 0.
    RwV3d next = self->pos + makeMove(self, walker.speed * (181.0f - std::fabs(turnLeft)) / 181.0f);
    if (!(self->flags & kWalkerFlagNoCollision)) collide_obj(self->pos, next, kBodyRadius);

    if (next == self->pos) {
        walker.roamPoint = next;  // stuck: it will arrive where it stands
    } else {
        self->pos = next;
    }
}

void arrive(Instance* self, Walker& walker) {
    // Leaving the walking state stops turn2Face from stepping, while the new target keeps it
    // turning toward the hero.
    startIdling(self);
    walker.target = &dorrelInst->pos;
    self->flags |= kWalkerFlagArrived;
}

void fall(Instance* self, Walker& walker) {
    lowerTimer(self, walker);
    // The timer began at entry 0 of `clipTimes`; the long timer set below keeps the dust from
    // coming twice.
    if (walker.timer <= 0.0f) {
        const RwV3d hips = bonePoint(self, walker.boneFrameB);
        createImpact(hips, 0.04f, 0.06f);
        createImpact(hips, 0.03f, 0.04f);
        walker.timer = kLongTimer;
    }
    if (!animFinished(self)) return;

    stopAnim(self);
    walker.state = WalkerState::Fading;
    setAtomicFlags(self, 0);
    self->alpha = 255;
    self->renderMode = RenderMode::Blended;
}

}  // namespace

void loadEnemyClips(int tocIndex, std::string_view folder, std::initializer_list<EnemyClipFile> files) {
    int slot = 0;
    for (const EnemyClipFile& file : files) {
        // Slots follow list order, so the files must stand in the order of the type's clip
        // numbers.
        loadClip(g_animInfo(tocIndex), slot++, std::string(folder).append(file.name), file.playsOnce);
    }
}

void showAsEnemy(Instance* self) {
    setAtomicFlags(self, 0);
    self->renderMode = RenderMode::Blended;
    self->alpha = 255;
    self->tint = {255, 255, 255, self->tint.alpha};
}

Walker& setUpWalker(Instance* self, std::initializer_list<float> clipTimes) {
    auto& walker = record<Walker>(self);
    showAsEnemy(self);
    cutToClip(self, kWalkerClipIdle, randomIdleTime());
    walker.state = WalkerState::Idle;
    walker.homePos = walker.roamPoint = self->pos;
    // Points into this record, so a later change of `roamPoint` moves the target with it.
    walker.target = &walker.roamPoint;
    walker.clipTimes = clipTimes;
    // Must come after the list is copied, which would otherwise overwrite it.
    if (clipTimes.size() > kWalkerClipIdle) walker.clipTimes[kWalkerClipIdle] = randomIdleTime();
    return walker;
}

Instance* init_shadow(int ownerSlot) {
    Instance* owner = &inst[ownerSlot];
    const RwV3d pos = owner->pos + RwV3d{0.001f, 0.0f, 0.0f};
    Instance* shadow = instanceAt(scriptEngine_init_inst(pos, GLOW, InstanceKind::Model, shadowCode));
    if (!shadow) return nullptr;

    setAtomicFlags(shadow, 0);
    shadow->renderMode = RenderMode::Darkening;
    shadow->scale = uniform(2.0f);
    setObjectRGBA(shadow, 128, 128, 128, 40);
    shadow->alpha = 127;
    shadow->link = owner;
    owner->link = shadow;
    return shadow;
}

void initShadowOnFloor(Instance* owner) {
    Instance* shadow = init_shadow(owner->index);
    if (!shadow) return;
    shadow->code = shadowCodeFlat;
    record<FlatShadow>(shadow).floorHeight = get_hi(owner->pos);
}

float randomIdleTime() { return 3.0f + 5.0f * randOneNew(); }

void cutToClip(Instance* self, int clip, float timer) {
    stopAnim(self);
    self->animSpeed = 1.0f;
    playAnim(self, clip);
    record<Walker>(self).timer = timer;
}

void blendToClip(Instance* self, int clip, float timer) {
    stopAnim(self);
    self->animSpeed = 1.0f;
    playAnimBlend(self, clip);
    record<Walker>(self).timer = timer;
}

void startIdling(Instance* self, WalkerState state) {
    blendToClip(self, kWalkerClipIdle, randomIdleTime());
    record<Walker>(self).state = state;
}

void alternateIdleClips(Instance* self) {
    // The idle clip normally ends by its random timer; the fidget, given the long timer, ends when
    // its animation finishes.
    if (record<Walker>(self).timer > 0.0f && !animFinished(self)) return;

    if (self->clip == kWalkerClipIdle) {
        blendToClip(self, kWalkerClipFidget, kLongTimer);
    } else {
        blendToClip(self, kWalkerClipIdle, randomIdleTime());
    }
}

void startAttack(Instance* self, int clip, WalkerState state) {
    auto& walker = record<Walker>(self);
    cutToClip(self, clip, clipTime(walker, clip));
    walker.state = state;
    walker.target = &dorrelInst->pos;
    self->flags |= kWalkerFlagChasing;
}

void returnToRoamPoint(Instance* self) {
    auto& walker = record<Walker>(self);
    blendToClip(self, kWalkerClipWalk, clipTime(walker, kWalkerClipWalk));
    walker.state = WalkerState::Walking;
    walker.target = &walker.roamPoint;
    self->flags &= ~kWalkerFlagChasing;
}

void turn2Face(Instance* self, float maxTurn) {
    auto& walker = record<Walker>(self);
    RwV3d away = horizontal(self->pos - *walker.target);
    const float distance = RwV3dNormalize(away);

    // Brings the difference within 180 degrees, the short way round: yaw 10 with `angY` 350 gives
    // -340, then 20; the reverse gives 340, then -20.
    float turn = posmod(yawOf(-away) - self->angY, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    self->angY += std::fabs(turn) < maxTurn ? turn : rsgn(turn) * maxTurn;

    if (walker.state != WalkerState::Walking) return;
    // Closes about 1/24 of the gap per frame: from 0 toward 0.024, the first frame gives 0.001.
    walker.speed += (walker.targetSpeed - walker.speed) * kSpeedEasing;
    // A speed of exactly 0 counts as arrival too.
    if (walker.speed != 0.0f && distance > kArrivalDistance) {
        stepForward(self, walker, turn);
    } else {
        arrive(self, walker);
    }
}

void matchClipToStride(Instance* self, const RwV3d& before, float stepLength) {
    // Covering one `stepLength` in a frame gives normal speed, half of it half speed, and standing
    // still 0. `stepLength` must not be 0.
    self->animSpeed = RwV3dLength(horizontal(self->pos - before)) / stepLength;
}

void dieFadeCode(Instance* self) {
    auto& walker = record<Walker>(self);
    updateBones(self);
    switch (walker.state) {
    case WalkerState::Dying: fall(self, walker); break;
    case WalkerState::Fading:
        self->alpha -= kFadeStep;
        // Returns at once, since position_object must not touch a deleted instance.
        if (self->alpha <= kFadeStep) return del_inst(self);
        break;
    // Whatever other state the walker died in leads here, once; the timer then starts at the
    // moment of impact.
    default:
        cutToClip(self, kWalkerClipDeath, clipTime(walker, kWalkerClipDeath));
        walker.state = WalkerState::Dying;
        break;
    }
    position_object(self);
}

void del_enemy(Instance* self) {
    auto& walker = record<Walker>(self);
    detachFrameFromBone(self, walker.boneFrameA);
    detachFrameFromBone(self, walker.boneFrameB);
    dropInstance(walker.extraInst);
}

void del_gun_pirate(Instance* self) {
    // PathStart is a record of its own, which del_enemy does not clear.
    free_IDT_PATH_START_code(self);
    del_enemy(self);
}

void del_wizard(Instance* self) {
    free_IDT_PATH_START_code(self);
    del_enemy(self);
}
