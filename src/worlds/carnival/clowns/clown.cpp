/*
 * Runs a walking enemy who throws freeze balls and returns some time after his death. clownCode
 * takes one of three paths each frame: a respawnCountdown above zero means he is away, the death
 * clip means he is fading out, and otherwise live moves him, lets him attack and takes hits. Death
 * ends in leave, which puts him back under a new countdown, or deletes him if his tent has
 * collapsed. A clown made by createTentClown is driven from tentCode, so the two share one frame
 * step.
 */
#include "worlds/carnival/clowns/clown.h"

#include <utility>

#include "enemies/common/contact.h"
#include "enemies/common/freeze.h"
#include "enemies/common/path_start.h"
#include "enemies/common/walker.h"
#include "frame/engine_utils.h"
#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "fx/bursts/shatter.h"
#include "fx/effect_steps.h"
#include "fx/shots/fireball.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"
#include "world/heights.h"
#include "world/sound_controllers.h"
#include "world/waypoints.h"
#include "worlds/carnival/clowns/body.h"
#include "worlds/carnival/clowns/tent.h"
#include "worlds/carnival/jack/jack.h"
#include "worlds/carnival/mini_games.h"

namespace {

constexpr int kHitPoints = 4;
constexpr float kWalkSpeed = 0.003f;
constexpr float kTurnRate = 0.04f;
constexpr float kStandingHeight = 0.6f;  // of his radius
constexpr float kTouchRange = 0.23f;
constexpr float kAttackRange = 4.5f;
constexpr float kHitRadius = 0.1f;
constexpr float kArrivalRange = 0.1f;
constexpr float kWanderRange = 1.5f;
constexpr float kDeepestStep = 0.5f;
constexpr int kWindUpFrames = 78;
constexpr int kFadeStep = 8;
constexpr int kLeastAwayFrames = 240;
constexpr int kHeadNode = 26;
constexpr int kHatNode = 30;

// A clown placed on his own has no ownerTent, and home is the spot where he was set up. For a
// tent's clown home lies out in front of the tent.
struct Clown {
    RwV3d home;
    RwV3d wanderTarget;
    float walkSpeed = kWalkSpeed;
    float turnRate = kTurnRate;
    RwFrame* headFrame = nullptr;
    RwFrame* hatFrame = nullptr;
    int shotCountdown = 0;
    int respawnCountdown = 0;
    int hitPoints = kHitPoints;
    InstanceRef ownerTent;
    int aiNode = kNoWaypoint;
};

// Setup.

void standOnGround(Instance* self) { self->pos.y = get_hi(self->pos) + kStandingHeight * self->radius; }

void makeClown(Instance* self, const RwV3d& home, const RwV3d& facing) {
    auto& clown = record<Clown>(self);
    clown.home = home;
    // A first target 0.3 ahead is beyond kArrivalRange, so he begins by walking forward.
    clown.wanderTarget = self->pos + facing * 0.3f;
    self->destroyCode = clownDestroy;
    showAsEnemy(self);
    self->flags |= kFlagHomingTarget;
    // Both frames hang on his bones until clownDestroy detaches them; the hat's frame is also
    // handed to the freeze ball.
    clown.headFrame = attachFrameToBone(self, kHeadNode);
    clown.hatFrame = attachFrameToBone(self, kHatNode);
    updateBones(self);
    posRotObject(self);
}

// Turns a path name into a waypoint index and then frees the name. A tent's name is moved out by
// the exchange, so the tent has none left to hand over again.
void takePathStart(Instance* self, Clown& clown) {
    if (Instance* tent = clown.ownerTent; hasPath(tent)) {
        record<PathStart>(self).aiPathName = std::exchange(record<PathStart>(tent).aiPathName, {});
    }
    if (!hasPath(self)) return;
    clown.aiNode = g_AIPath_getIndexByName(record<PathStart>(self).aiPathName);
    free_IDT_PATH_START_code(self);
}

// Going and coming back.

void leave(Instance* self, Clown& clown) {
    const Instance* tent = clown.ownerTent;
    // With the tent down there is nowhere to come back to. Deleting him also empties the tent's
    // reference, which tentCode waits for before it removes the tent. Callers must not use self
    // after this.
    if (tent && hasCollapsed(tent)) {
        del_inst(self);
        return;
    }
    if (tent) {
        // He is put back in the tent's middle, a touch forward, at the height of home. As home
        // becomes his target, he walks out of the tent when he returns.
        self->pos = RwV3d{tent->pos.x, clown.home.y, tent->pos.z} + tent->frame->matrix.at * 0.01f;
        self->angY = tent->angY;
    } else {
        self->pos = clown.home;
        self->angY = 0.0f;
    }
    posRotObject(self);
    self->alpha = 1;
    self->flags &= ~kFlagHomingTarget;
    playAnim(self, kClownIdle1);
    clown.wanderTarget = clown.home;
    clown.hitPoints = kHitPoints;
    // The random part is 0 to 255, so he is away for 240 to 495 frames.
    clown.respawnCountdown = kLeastAwayFrames + (randInt() & 0xFF);
}

// None of live runs during the wait, so he neither hurts the hero nor takes hits. Full alpha and
// homing come back together on the frame the count reaches zero.
void stayAway(Instance* self, Clown& clown) {
    if (--clown.respawnCountdown > 0) return;
    self->alpha = 255;
    self->flags |= kFlagHomingTarget;
}

void die(Instance* self, Clown& clown) {
    updateBones(self);
    if (!animFinished(self)) return;
    // From 255, steps of 8 reach 7 after 31 frames. Stopping below one step keeps alpha from going
    // under zero.
    self->alpha -= kFadeStep;
    if (self->alpha < kFadeStep) leave(self, clown);
}

// Alive.

bool isBusy(const Instance* self) {
    return self->clip == kClownAttack || self->clip == kClownHit1 || self->clip == kClownHit2;
}

void idle(Instance* self) { playAnimBlend(self, kClownIdle1 + (randInt() & 1)); }

void stayFrozen(Instance* self) {
    if (!thawStep(self)) return;
    self->animSpeed = 1.0f;
    self->alpha = 255;
    playAnimBlend(self, kClownIdle1);
}

// In the jack level the clowns hold back until the fight stage, which the tent door sets once it
// has shut behind the hero. On the fairground they spare him during a cannon ride or a booth game.
bool levelAllowsAttack() {
    if (level == kJackLevel) return dorrelPuzzles.jackStage == kJackStageFight;
    if (level == kFairgroundLevel) return !(g_lvl06_flags & (kLvl06RidingCannon | kLvl06InGallery));
    return true;
}

void considerAttack(Instance* self, Clown& clown) {
    if (objRange(self, dorrelInst) >= kAttackRange || CHAR_FLAG || cinematic > 0.0f || !levelAllowsAttack()) return;
    // Passes once in 128 frames on average, so he does not attack the moment the hero comes in
    // range.
    if ((randInt() & 0x7F) != 0) return;
    playAnimBlend(self, kClownAttack);
    // This count, not the clip, times the throw. act takes the first step off it in the same
    // frame.
    clown.shotCountdown = kWindUpFrames;
}

void throwFreezeBall(Instance* self, const Clown& clown) {
    setupFreezeball(self, dorrelInst, 20, sprites[kSpriteFireball], clown.hatFrame, 0.05f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundClownFire, kPositional, 75, 2.0f, 0.3f);
}

// Moves look a share of the way to the wanted direction, 4% a frame at a rate of 0.04. The result
// is shorter than unit length, so stroll normalises it before using it as a step.
void turnToward(RwV3d& look, const RwV3d& offset, float rate) { look += (unit(horizontal(offset)) - look) * rate; }

void stroll(Instance* self, Clown& clown, RwV3d& look) {
    if (vecRange(self->pos, clown.wanderTarget) < kArrivalRange) {
        if (self->clip == kClownWalk) idle(self);
        return;
    }
    if (self->clip != kClownWalk) playAnimBlend(self, kClownWalk);
    clown.walkSpeed = kWalkSpeed;
    clown.turnRate = kTurnRate;
    turnToward(look, clown.wanderTarget - self->pos, clown.turnRate);
    look = unit(look);
    self->pos += look * clown.walkSpeed;
}

// False when there is no path to follow.
bool pickNeighbour(const Instance* self, Clown& clown) {
    const AiPathNode* node = waypointAt(clown.aiNode);
    if (!node || node->linkCount <= 0) return false;
    const AiPathNode* next = node->links[randInt() % node->linkCount].neighbour;
    if (!next) return false;
    // The height is his own, not the waypoint's. aiNode moves on at once, so the next pick starts
    // from the new node even if he has not reached it.
    clown.wanderTarget = {next->position.x, self->pos.y, next->position.z};
    clown.aiNode = next->index;
    return true;
}

void pickSpotNearHome(Clown& clown) {
    // The point lies 1.5 from home in a random level direction. If the ground there is more than
    // 0.5 below it, a tent's clown gets a spot just before the tent instead, which keeps him off
    // steep drops; a clown without a tent keeps the point.
    clown.wanderTarget = clown.home + unit({randOnePMNew(), 0.0f, randOnePMNew()}) * kWanderRange;
    const Instance* tent = clown.ownerTent;
    if (tent && clown.wanderTarget.y - get_hi(clown.wanderTarget) > kDeepestStep) {
        const RwMatrix& axes = tent->frame->matrix;
        clown.wanderTarget = tent->pos + axes.at * 0.3f + axes.right * randOnePMNew();
    }
}

void act(Instance* self, Clown& clown) {
    // An attacking clown needs fresh bones even out of view, because the ball is set up from the
    // hat's frame.
    if (self->visible || self->clip == kClownAttack) updateBones(self);
    RwV3d look = horizontal(self->frame->matrix.at);
    // isBusy is asked anew at each step: going idle here lets him attack in this same frame, and a
    // new attack must keep him from strolling.
    if (isBusy(self) && animFinished(self)) idle(self);
    if (!isBusy(self)) considerAttack(self, clown);
    if (self->clip == kClownAttack) turnToward(look, dorrelInst->pos - self->pos, kTurnRate);
    if (clown.shotCountdown > 0 && --clown.shotCountdown == 0) throwFreezeBall(self, clown);
    if (!isBusy(self)) stroll(self, clown, look);
    RwFrameLookAt(self->frame, self->pos, look);
    // A new target comes about once in 512 frames; if he arrives sooner he idles there.
    if ((randInt() & 0x1FF) == 0 && !pickNeighbour(self, clown)) pickSpotNearHome(clown);
}

void shatter(Instance* self, Clown& clown) {
    self->tint = withAlpha(kOpaqueWhite, self->tint.alpha);
    explodeParticle(self->pos, 30, sprites[kSpriteSplash], 30, 0.3f, 0.06f, 0.2f);
    leave(self, clown);
}

// False when the hit has ended his frame.
bool takeHits(Instance* self, Clown& clown) {
    const int damage = hitByDorrelWeapons(self->pos, self, kHitRadius);
    if (damage == 0) return true;
    clown.hitPoints -= damage;
    if (clown.hitPoints <= 0) {
        self->flags &= ~kFlagHomingTarget;
        // A frozen clown breaks at once without the death clip. As leave may have deleted him,
        // false stops live from touching him again.
        if (isFrozen(self)) {
            shatter(self, clown);
            return false;
        }
        playAnim(self, kClownDie);
    } else if (damage == kDamageIceShot) {
        // The frame's total must equal one ice shot; any other amount only makes him flinch,
        // unless he is already frozen or flinching.
        freezeEnemy(self);
        self->alpha = 255;
        return false;
    } else if (!isFrozen(self) && self->clip != kClownHit1 && self->clip != kClownHit2) {
        playAnim(self, kClownHit2 - (randInt() & 1));
    }
    return true;
}

void live(Instance* self, Clown& clown) {
    hurtHeroOnTouch(self, kTouchRange);
    if (isFrozen(self)) {
        stayFrozen(self);
    } else {
        act(self, clown);
    }
    if (!takeHits(self, clown)) return;
    keepHeroOutOfClown(self);
    // Clowns still alive when the jack stage is beaten die with it; the clip sends them into die
    // from the next frame.
    if (level == kJackLevel && dorrelPuzzles.jackStage == kJackStageBeaten) {
        clown.hitPoints = 0;
        playAnim(self, kClownDie);
    }
}

}  // namespace

void dffSetup_clown(int tocIndex) {
    loadEnemyClips(tocIndex, kClownFolder,
                   {{"clwnidle1.ska"},
                    {"clwnidle2.ska"},
                    {"clwnattk.ska", kPlaysOnce},
                    {"clwndie2.ska", kPlaysOnce},
                    {"clwnhit.ska", kPlaysOnce},
                    {"clwnhit2.ska", kPlaysOnce},
                    {"clwnrun.ska"},
                    {"clwnwalk.ska"}});
}

void instSetup_clown(int slot) {
    Instance* self = &inst[slot];
    if (!self->frame) return;
    self->code = clownCode;
    standOnGround(self);
    // The frame must carry his placement before its facing axis is read for makeClown.
    posRotObject(self);
    makeClown(self, self->pos, self->frame->matrix.at);
}

Instance* createTentClown(Instance* tent) {
    Instance* self =
        instanceAt(init_inst(tent->pos, g_objTOC_findIndexForName("clown"), InstanceKind::Animated, nullptr));
    if (!self) return nullptr;
    const RwV3d outward = tent->frame->matrix.at;
    record<Clown>(self).ownerTent = tent;
    self->pos += outward * 0.2f;
    self->angY = tent->angY;
    standOnGround(self);
    // Home is 1.5 beyond the 0.2 he has already been moved, so 1.7 in front of the tent.
    makeClown(self, self->pos + outward * kWanderRange, outward);
    return self;
}

void clownCode(Instance* self) {
    if (!dorrelInst) return;
    auto& clown = record<Clown>(self);
    takePathStart(self, clown);
    // Tested before the clip, since leave has already put him in an idle clip and he would
    // otherwise count as alive.
    if (clown.respawnCountdown > 0) {
        stayAway(self, clown);
    } else if (self->clip == kClownDie) {
        die(self, clown);
    } else {
        live(self, clown);
    }
}

void clownDestroy(Instance* self) {
    auto& clown = record<Clown>(self);
    detachFrameFromBone(self, clown.headFrame);
    detachFrameFromBone(self, clown.hatFrame);
    free_IDT_PATH_START_code(self);
}

bool isClownAway(const Instance* clown) {
    const auto* state = findRecord<Clown>(clown);
    return state && state->respawnCountdown > 0;
}
