/*
 * Runs the skeleton as a state machine, one state a frame. Choose picks a neighbouring waypoint
 * and Walk goes there; if the hero is in sight it goes on to Aim and Shoot, then back to Choose.
 * Damage is looked for after the state has run and leads to Stagger, which ends in Aim, or to Die,
 * which ends in a burst of bones. Setup attaches a frame to each hand, which the blaster fires
 * from and deletion detaches.
 */
#include "enemies/iron_skeleton/iron_skeleton.h"

#include "enemies/common/contact.h"
#include "enemies/common/dodge.h"
#include "enemies/common/ground.h"
#include "enemies/common/patrol.h"
#include "enemies/common/perception.h"
#include "enemies/common/walker.h"
#include "enemies/iron_skeleton/blaster.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frontend/screen_flags.h"
#include "fx/bursts/shatter.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/motion.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/collision/lines.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"

namespace {

using State = IronSkeletonState;

// Numbers the clips in the order dffSetup_iSkel loads them, so the two lists must change together.
enum Clip { kClipIdle, kClipWalk, kClipShoot, kClipGetHit, kClipDie };

constexpr float kActiveRange = 7.0f;  // from the camera
constexpr float kTouchRange = 0.23f;
constexpr float kHitRadius = 0.1f;
constexpr float kBodyRadius = 0.08f;
constexpr float kBrakingDistance = 0.3f;
constexpr float kAcceleration = 0.0001f;
constexpr float kShuffleSpeed = 0.0001f;
constexpr float kLookAhead = 0.1f;
constexpr int kWandersAt = 5;  // hit points
constexpr int kVolleyFrames = 15;

struct Bones {
    std::string_view type;
    int count;
};
constexpr Bones kBones[] = {{"skel01", 1}, {"skel02", 2}, {"skel03", 2}, {"skel04", 1}, {"skel05", 2}, {"skel06", 3}};

void enter(Instance* self, State state, int frames, void (*play)(Instance*, int), Clip clip) {
    auto& skeleton = record<IronSkeleton>(self);
    skeleton.state = state;
    skeleton.timer = frames;
    stopAnim(self);
    play(self, clip);
}

void startAiming(Instance* self) { enter(self, State::Aim, 10, playAnimBlend, kClipIdle); }
void startChoosing(Instance* self) { enter(self, State::Choose, 0, playAnimBlend, kClipWalk); }
void startDying(Instance* self) { enter(self, State::Die, 18, playAnim, kClipDie); }

// Only neighbours compete, not the node itself, so it walks on even from the node closest to the
// hero. Gives null without a node or a linked neighbour.
const AiPathNode* neighbourNearestHero(const AiPathNode* node) {
    if (!node) return nullptr;
    const auto range = [](const AiPathNode* other) { return distanceSquared(other->position, dorrelInst->pos); };
    const AiPathNode* nearest = nullptr;
    for (const AiPathLink& link : node->links) {
        if (link.neighbour && (!nearest || range(link.neighbour) < range(nearest))) nearest = link.neighbour;
    }
    return nearest;
}

// Without a way to go it stays where it is.
void choose(Instance* self, IronSkeleton& skeleton) {
    const AiPathNode* here = currentWaypoint(self, skeleton.node);
    skeleton.fromNode = skeleton.node;
    const AiPathNode* next =
        skeleton.hitPoints <= kWandersAt ? drawNeighbour(here, skeleton.fromNode) : neighbourNearestHero(here);
    // The state stays Choose, so it looks again next frame.
    if (!next) return;
    skeleton.waypoint = next->position;
    skeleton.node = next->index;
    enter(self, State::Walk, 0, playAnimBlend, kClipWalk);
}

void walk(Instance* self, IronSkeleton& skeleton) {
    moveTowardPos(self, skeleton.waypoint, 7.5f, skeleton.speed, skeleton.strideScale);
    // Height is ignored. From 0.006, losing 0.0001 a frame, it covers about 0.18 before it stands
    // still, so it halts inside the 0.3 and short of the waypoint.
    if (RwV3dLength(horizontal(skeleton.waypoint - self->pos)) >= kBrakingDistance) {
        if (skeleton.speed < skeleton.topSpeed) skeleton.speed += kAcceleration;
        return;
    }
    if (skeleton.speed > 0.0f) skeleton.speed -= kAcceleration;
    if (skeleton.speed <= 0.0f) (cansee(self, dorrelInst) ? startAiming : startChoosing)(self);
}

void faceHero(Instance* self, IronSkeleton& skeleton) {
    skeleton.speed = kShuffleSpeed;
    moveTowardPos(self, dorrelInst->pos, 2.0f, kShuffleSpeed, kShuffleSpeed);
}

void aim(Instance* self, IronSkeleton& skeleton) {
    faceHero(self, skeleton);
    // Set to 10, the timer holds it for ten frames and lets the eleventh start the shooting.
    if (--skeleton.timer >= 0) return;
    skeleton.volleysLeft = 0;
    enter(self, State::Shoot, kVolleyFrames, playAnim, kClipShoot);
    self->animSpeed = 2.0f;
}

// The timer starts at 15 and drops before the test, so both hands fire on the seventh and eleventh
// frames and the round ends on the sixteenth: four bullets in all.
void shoot(Instance* self, IronSkeleton& skeleton) {
    --skeleton.timer;
    if (skeleton.timer == 8 || skeleton.timer == 4) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundIronSkeletonGun, kPositional, 46, 1.0f, 1.2f);
        fireBlaster(self, BlasterHand::Left);
        fireBlaster(self, BlasterHand::Right);
    }
    faceHero(self, skeleton);
    if (skeleton.timer >= 0) return;
    if (skeleton.volleysLeft == 0) return startChoosing(self);
    --skeleton.volleysLeft;
    skeleton.timer = kVolleyFrames;
}

void burstIntoBones(Instance* self) {
    init_SoundFXCount(kBankVoices, self->pos, kVoiceSkeletonDie, kPositional, 42, 3.0f, 10.0f);
    for (const auto& [type, count] : kBones)
        explodeAtomics(self->pos, count, g_objTOC_findIndexForName(type), 100, 0.05f, 0.2f, 0.03f, 20.0f, 0.0004f);
    del_inst(self);
}

void runState(Instance* self, IronSkeleton& skeleton) {
    switch (skeleton.state) {
    case State::Start: skeleton.state = State::Choose; break;
    case State::Choose: choose(self, skeleton); break;
    case State::Walk: walk(self, skeleton); break;
    case State::Aim: aim(self, skeleton); break;
    case State::Shoot: shoot(self, skeleton); break;
    case State::Stagger:
        if (--skeleton.timer < 0) (skeleton.hitPoints <= 0 ? startDying : startAiming)(self);
        break;
    case State::Halting: skeleton.state = State::Halted; break;
    case State::Halted: break;
    case State::Die:
        if (--skeleton.timer < 0) burstIntoBones(self);
        break;
    }
}

// Runs before the state, so the aim's countdown starts on this very frame. Stagger does not count
// as busy: being aimed at cuts it short.
void answerHerosAim(Instance* self, State state) {
    const bool busy = state == State::Aim || state == State::Shoot || state == State::Die;
    if ((padEdge & kPadA) && !busy && isHomedIn(self)) startAiming(self);
}

// A hit while it aims costs hit points but does not break the aim, and one during Stagger does not
// prolong it.
bool canStagger(State state) {
    return state == State::Shoot || state == State::Start || state == State::Choose || state == State::Walk;
}

void takeDamage(Instance* self, IronSkeleton& skeleton) {
    const int damage = hitByDorrelWeapons(self->pos, self, kHitRadius);
    if (damage == 0) return;
    skeleton.hitPoints -= damage;
    // Tested before canStagger, so a fatal hit tells in whatever state it is.
    if (skeleton.hitPoints <= 0) {
        self->tint.red = self->tint.green = self->tint.blue = 255;
        startDying(self);
    } else if (canStagger(skeleton.state)) {
        enter(self, State::Stagger, 54, playAnim, kClipGetHit);
    }
}

// A result of 0 leaves no preferred side and is settled by chance. The extra 0.001 keeps the
// sidestep noticeable at shuffling pace: 0.0011 rather than 0.0001.
RwV3d sideStep(const Instance* self, const RwV3d& target, float speed) {
    int side = hasRoomToDodge(self, kLookAhead);
    if (side == kBothSides) side = sideAwayFrom(self, target);
    if (side == 0) side = randOneNew() > 0.5f ? kSidePlus : kSideMinus;
    return self->frame->matrix.right * ((side == kSidePlus ? 1.0f : -1.0f) * (0.001f + speed));
}

}  // namespace

void dffSetup_iSkel() {
    loadEnemyClips(
        g_objTOC_findIndexForName("iron_skeleton"), "MODELS/FACTORY/baddies/SKELETON/",
        {{"idle.ska", kPlaysOnce}, {"walk.ska", kPlaysOnce}, {"shoot.ska", kPlaysOnce}, {"gethit.ska"}, {"die.ska"}});
    for (const Bones& bones : kBones) g_objTOC_loadDffByName(bones.type);
}

void instSetup_ironSkel(int index) {
    Instance* self = &inst[index];
    // Its code writes into the frame's matrix, so without a frame it gets none.
    if (!self->frame) return;
    self->flags |= kFlagHomingTarget;
    self->code = ironSkelCode;
    self->destroyCode = deleteIronSkeleton;

    auto& skeleton = record<IronSkeleton>(self);
    skeleton.leftHandFrame = attachFrameToBone(self, skeleton.leftHandBone);
    skeleton.rightHandFrame = attachFrameToBone(self, skeleton.rightHandBone);
    floorCode(self);
    showAsEnemy(self);
    self->animSpeed = 1.0f;
    playAnim(self, kClipIdle);
    init_shadow(index);

    self->soundSet = kCuesIronSkeleton;
    record<SoundCues>(self).nextFoot = Foot::Right;
}

void ironSkelCode(Instance* self) {
    // Timers stop too while it is out of range. The code below reads the hero freely, so his test
    // must stay ahead of it.
    if (self->camDist > kActiveRange || CHAR_FLAG || !dorrelInst) return;
    auto& skeleton = record<IronSkeleton>(self);
    if (self->visible) updateBones(self);
    hurtHeroOnTouch(self, kTouchRange);
    answerHerosAim(self, skeleton.state);
    runState(self, skeleton);
    // The state may just have burst it into bones and deleted it.
    if (!isAlive(self)) return;
    takeDamage(self, skeleton);
    if (self->visible) pushOutOfBody(dorrelInst->pos, self, kBodyRadius);
}

void deleteIronSkeleton(Instance* self) {
    auto& skeleton = record<IronSkeleton>(self);
    free_IDT_PATH_START_code(self);
    detachFrameFromBone(self, skeleton.leftHandFrame);
    detachFrameFromBone(self, skeleton.rightHandFrame);
}

void moveTowardPos(Instance* self, const RwV3d& target, float turnWeight, float speed, float strideScale) {
    RwMatrix& axes = self->frame->matrix;
    const RwV3d toward = unit(horizontal(target - self->pos));
    RwV3d hit;
    const bool blocked = line_hit(hit, self->pos, self->pos + axes.at * (kLookAhead + speed));

    RwV3d at = unit(axes.at * turnWeight + toward);
    // A clear way turns it twice. With the target at a right angle and a weight of 7.5, the first
    // blend turns it about 7.6 degrees and this one brings it to 15.
    if (!blocked) at = unit(at * turnWeight + toward);
    const RwV3d move = blocked ? sideStep(self, target, speed) : at * (speed + 0.00001f);
    self->pos += move;
    // At 0.006 with a scale of 0.0025 the clip runs at 2.4. Steps under 0.001 leave the speed
    // alone, so facing the hero in the open keeps the shooting clip at 2.
    if (const float stride = RwV3dLength(move); stride >= 0.001f) self->animSpeed = stride / strideScale;

    // Both cross products are needed to keep the axes at right angles once the facing has turned.
    const RwV3d right = unit(cross(axes.up, at));
    axes = {right, unit(cross(at, right)), at, self->pos};
    if (!blocked) groundObj(self);
}
