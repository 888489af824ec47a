/*
 * Runs a knight that patrols waypoints, stops to aim when he sees the hero, and throws a flame
 * bolt at him. setTallknightState starts a state's clip and timer, and runState calls the routine
 * of the current state once a frame. All walking goes through one mover, which reads knight.speed,
 * so a routine sets the speed first. Damage comes after the state routine and may knock him back,
 * freeze him or make him collapse. The bolt in his hand is kept in a record of its own.
 */
#include "enemies/tall_knight.h"

#include <cmath>
#include <utility>

#include "enemies/bolt.h"
#include "enemies/common/bone_tilt.h"
#include "enemies/common/freeze.h"
#include "enemies/common/ground.h"
#include "enemies/common/path_start.h"
#include "enemies/common/perception.h"
#include "enemies/common/walker.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/screen_flags.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/collision/lines.h"
#include "world/collision/shapes.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"

namespace {

using enum TallKnightState;

// In the order of the clips that dffSetup_tallknight loads.
enum TallKnightClip { kClipWalk, kClipIdle, kClipShoot, kClipDeath };

constexpr int kAimNode = 25;
constexpr int kBoltNode = 30;
constexpr float kActiveRange = 7.0f;
constexpr float kPatrolSight = 5.0f;
constexpr float kMaxSpeed = 0.004f;
constexpr float kWalkStep = 0.0018f;  // the step of the walk clip at normal speed
constexpr float kSpeedStep = 0.0001f;

// Weights of the old heading in a turn.
constexpr float kWalkingTurn = 7.5f;
constexpr float kFightingTurn = 2.0f;
constexpr float kDyingTurn = 100.0f;

void startClip(Instance* self, int clip, void (*play)(Instance*) = playAnimBlend) {
    stopAnim(self);
    self->clip = clip;
    // Resets the rate, so a state that wants another one, such as Dying, has to set it after this
    // call.
    self->animSpeed = 1.0f;
    play(self);
}

void setTallknightState(Instance* self, TallKnightState state) {
    auto& knight = record<TallKnight>(self);
    switch (state) {
    case Shooting:
    case KnockedBack:
        startClip(self, kClipShoot);
        knight.stateTimer = 60;
        break;
    case Starting: startClip(self, kClipIdle); break;
    case Choosing:
        // Reads the state being left, which is why knight.state is written only at the end. Out of
        // Starting the walk goes through playAnim, and otherwise it is blended in.
        if (knight.state == Starting) {
            startClip(self, kClipWalk, playAnim);
            break;
        }
        [[fallthrough]];
    case Walking: startClip(self, kClipWalk); break;
    case Aiming:
        startClip(self, kClipIdle);
        knight.stateTimer = 30;
        break;
    case Dying:
        startClip(self, kClipDeath, playAnim);
        self->animSpeed = 1.5f;
        knight.stateTimer = 170;
        break;
    case Looking:
        startClip(self, kClipIdle);
        knight.stateTimer = toInt(60.0f + 180.0f * randOneNew());
        break;
    case Fading:
    case Gone: break;
    }
    knight.state = state;
}

void moveTallknightTowardPos(Instance* self, TallKnight& knight, const RwV3d& point, float turnWeight) {
    const RwV3d& ahead = self->frame->matrix.at;
    RwV3d hit;
    const bool blocked = line_hit(hit, self->pos, self->pos + ahead * (knight.speed + 0.1f));
    RwV3d heading = turnedToward(self, ahead, point, turnWeight);
    // With a free way he turns twice in a frame, so he comes round faster than when something
    // blocks him.
    if (!blocked) heading = turnedToward(self, heading, point, turnWeight);

    // When blocked he steps along the way round but still faces his turned heading. The small
    // additions keep him moving even at a speed of 0.
    const RwV3d step = blocked ? wayRound(self, point) * (knight.speed + 0.001f) : heading * (knight.speed + 0.00001f);
    self->pos += step;
    // Matches the legs to the ground covered: a step of 0.0036 plays at rate 2. Smaller steps than
    // 0.001, as in aiming, leave the clip's rate alone.
    if (const float length = RwV3dLength(step); length >= 0.001f) self->animSpeed = length / kWalkStep;
    faceAlong(self, heading);
    if (!blocked) knight.landedHard = groundObj(self);
}

void holdBolt(Instance* self) {
    if (!record<BoltHand>(self).bolt) initFlameBolt(self);
}

void throwBolt(Instance* self) {
    Instance* bolt = record<BoltHand>(self).bolt;
    // An empty hand is normal here, as shoot calls this on each frame of its second half.
    if (!bolt) return;
    fireFlameBolt(bolt, self);
    init_SoundFXCount(kBankSounds, self->pos, kSoundBowDraw, kPositional, 42, 1.0f, 1.25f);
}

void aimAtHero(Instance* self) { rotObjBoneTowardPoint(self, kAimNode, kAxisY, dorrelInst->pos); }

// Once roused he keeps track of the hero, also behind his back.
bool hasHeroInView(const Instance* self, float range) {
    return objRange(self, dorrelInst) < range && cansee(self, dorrelInst);
}

void aimOrGiveUp(Instance* self) {
    setTallknightState(self, hasHeroInView(self, tallknightVisionRange) ? Aiming : Choosing);
}

void shoot(Instance* self, TallKnight& knight) {
    aimAtHero(self);
    // The timer starts at 60, so the first half of the clip passes before the bolt leaves.
    if (knight.stateTimer < 30) throwBolt(self);
    knight.speed = kSpeedStep;
    moveTallknightTowardPos(self, knight, dorrelInst->pos, kFightingTurn);
    if (--knight.stateTimer < 0) aimOrGiveUp(self);
}

void choose(Instance* self, TallKnight& knight) {
    holdBolt(self);
    knight.destination = nextWaypoint(self);
    setTallknightState(self, Walking);
}

void walk(Instance* self, TallKnight& knight) {
    moveTallknightTowardPos(self, knight, knight.destination, kWalkingTurn);
    if (RwV3dLength(horizontal(knight.destination - self->pos)) < 0.3f) {
        // From full speed he needs about 40 frames to stop, and only then chooses or looks around.
        // If he drifts out of the 0.3 circle meanwhile, he speeds up again.
        if (knight.speed > 0.0f) knight.speed -= kSpeedStep;
        if (knight.speed <= 0.0f) setTallknightState(self, randOneNew() > 0.5f ? Choosing : Looking);
    } else if (knight.speed < kMaxSpeed) {
        knight.speed += kSpeedStep;
    }
    // Comes last so that sighting the hero overrides a choice made on arrival.
    if (seesHero(self, kPatrolSight)) setTallknightState(self, Aiming);
}

void aim(Instance* self, TallKnight& knight) {
    holdBolt(self);
    aimAtHero(self);
    // Slows him from a walk step by step, but never below one kSpeedStep, so he keeps creeping
    // toward the hero.
    knight.speed = knight.speed > kSpeedStep ? knight.speed - kSpeedStep : kSpeedStep;
    moveTallknightTowardPos(self, knight, dorrelInst->pos, kFightingTurn);
    if (--knight.stateTimer >= 0) return;
    if (hasHeroInView(self, tallknightAttackRange)) return setTallknightState(self, Shooting);
    // Too far to shoot but still within vision, he starts another 30 frames of aiming.
    aimOrGiveUp(self);
}

void collapse(Instance* self, TallKnight& knight) {
    knight.knock.slide(self, 0.02f, false);
    knight.speed = 0.000001f;
    // So large a weight on the old heading means that he hardly turns while he falls.
    moveTallknightTowardPos(self, knight, dorrelInst->pos, kDyingTurn);
    knight.knock.knockSpeed -= 0.00025f;
    if (knight.knock.knockSpeed <= 0.0f) setTallknightState(self, Fading);
}

void fade(Instance* self) {
    // From 255 he reaches 7 after 31 frames, which is below the limit and so ends the fade.
    self->alpha -= 8;
    if (self->alpha < 8) setTallknightState(self, Gone);
}

void lookAround(Instance* self, TallKnight& knight) {
    if (seesHero(self, tallknightVisionRange)) setTallknightState(self, Aiming);
    // Entering Aiming has just set the timer to 30, so after a sighting this count finds 29 and
    // does not send him back to Choosing.
    if (--knight.stateTimer < 0) setTallknightState(self, Choosing);
}

void reel(Instance* self, TallKnight& knight) {
    aimAtHero(self);
    // Fills an empty hand while he reels, so there is a bolt for the likely throw at the end.
    holdBolt(self);
    knight.knock.slide(self, 0.05f, true);
    knight.speed = 0.00001f;
    moveTallknightTowardPos(self, knight, dorrelInst->pos, kFightingTurn);
    knight.knock.knockSpeed -= 0.0002f;
    if (knight.knock.knockSpeed > 0.0f) return;
    if (randOneNew() < 0.85f) throwBolt(self);
    setTallknightState(self, Aiming);
}

void runState(Instance* self, TallKnight& knight) {
    switch (knight.state) {
    case Shooting: return shoot(self, knight);
    case Starting: return setTallknightState(self, Choosing);
    case Choosing: return choose(self, knight);
    case Walking: return walk(self, knight);
    case Aiming: return aim(self, knight);
    case Dying: return collapse(self, knight);
    case Fading: return fade(self);
    case Gone: return del_inst(self);
    case Looking: return lookAround(self, knight);
    case KnockedBack: return reel(self, knight);
    }
}

void tallknightTakeDamage(Instance* self, TallKnight& knight) {
    const int damage = hitByDorrelWeapons(self->pos, self, 0.21f);
    if (damage == 0) return;
    // Takes the link and clears it, so that a later hit is not put down to the same attacker.
    const Instance* attacker = std::exchange(self->hitLink, nullptr);
    knight.hitPoints -= damage;
    // A freeze replaces the knock, but only if he survives; an ice shot that takes the last hit
    // points goes on to the collapse below.
    if (damage == kDamageIceShot && knight.hitPoints > 0) {
        freezeEnemy(self);
        self->alpha = 255;
        return;
    }
    // Takes in the states declared from Dying to Gone, so the order of the enum matters here.
    if (knight.state >= Dying && knight.state <= Gone) return;

    knight.knock.takeFrom(attacker, 0.005f, 0.25f);
    // The knock has been renewed by now, so repeated hits keep him reeling. If his hit points have
    // run out meanwhile, it takes another hit after he recovers to bring him down.
    if (knight.state == KnockedBack) return;  // not even a last hit stops it
    if (knight.hitPoints > 0) return setTallknightState(self, KnockedBack);

    self->tint = {255, 255, 255, self->tint.alpha};
    // Overrides the knock just taken: at 0.00025 less a frame, the collapse slides him for about
    // 40 frames.
    knight.knock.knockSpeed = 0.01f;
    setTallknightState(self, Dying);
    init_SoundFXDelay(kBankSounds, kSoundArmourFall, self->pos, 48, 15, 3.0f, 2.0f);
}

}  // namespace

void dffSetup_tallknight() {
    loadEnemyClips(g_objTOC_findIndexForName("tallknight"), "MODELS/MEDIEVAL/BADDIES/KNIGHT2/",
                   {{"walk.ska"}, {"idle.ska"}, {"shoot.ska"}, {"death.ska", kPlaysOnce}});
    g_objTOC_loadDffByName("bolt");
}

void initTallknight(int slot) {
    Instance* self = &inst[slot];
    self->code = tallknightCode;
    self->destroyCode = deleteTallknight;
    self->soundSet = kCuesTallKnight;
    self->flags |= kFlagHomingTarget;
    // Set up before initFlameBolt, so the hand and its bone frame exist when the first bolt is
    // made.
    record<BoltHand>(self) = {.aimNode = kAimNode, .boltFrame = attachFrameToBone(self, kBoltNode)};

    groundObj(self);
    position_object(self);
    showAsEnemy(self);
    startClip(self, kClipWalk, playAnim);
    // Comes after he has been put on the ground, so his first destination is the spot where he
    // stands.
    record<TallKnight>(self) = {.destination = self->pos};
    initFlameBolt(self);
    init_shadow(slot);
}

void tallknightCode(Instance* self) {
    // Outside this range he stands still altogether and takes no damage. The state routines use
    // the hero without a test, so they depend on this one.
    if (self->camDist > kActiveRange || CHAR_FLAG || !dorrelInst) return;
    auto& knight = record<TallKnight>(self);
    // Set by the mover on an earlier frame and cleared as it is read. Gone makes runState delete
    // him without a collapse or a fade.
    if (std::exchange(knight.landedHard, false)) setTallknightState(self, Gone);
    if (self->visible) {
        cyl_collide_obj(dorrelInst->pos, self->pos, 0.1f, self->pos.y + self->bboxMin.y,
                        self->pos.y + self->bboxMax.y + kHeroCollisionRadius);
    }

    if (isFrozen(self)) {
        // While frozen no state routine runs; he wakes into Aiming, whatever he was doing before.
        if (thawStep(self)) setTallknightState(self, Aiming);
    } else {
        self->tint = {255, 255, 255, self->tint.alpha};
        if (self->visible) updateBones(self);
        // A knight without a path does not act, yet he can still be hit.
        if (hasPath(self)) runState(self, knight);
    }
    // runState may have deleted him just now, so his record must not be touched without this test.
    if (isAlive(self)) tallknightTakeDamage(self, knight);
}

void deleteTallknight(Instance* self) {
    free_IDT_PATH_START_code(self);
    releaseBoltHand(self);
}
