/*
 * Holds the spider's behaviour as routines that hand over to one another by writing aiState, so a
 * change takes effect on the next frame. On a surface it patrols, pauses and attacks, then walks
 * for a while; from a ceiling it may also go down a thread, where it climbs, stops and fires. One
 * spiderTimer is shared by all of them, so a routine that counts needs it set by whoever leads
 * into it. resumeState tells an attack where to return.
 */
#include "enemies/spider/states.h"

#include "enemies/spider/movement.h"
#include "enemies/spider/spider.h"
#include "enemies/spider/thread.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/shots/laser_beam.h"
#include "hero/hero.h"
#include "script/generic/measure.h"
#include "script/generic/queries.h"
#include "world/ai_tuning.h"
#include "world/animation.h"
#include "world/collision/lines.h"
#include "worlds/factory/robot/robot.h"

namespace {

constexpr RwRGBA kLaserColour{0, 100, 255, 180};
constexpr float kSurfaceSearch = 10.0f;
constexpr int kFleeFrames = 300;
constexpr float kFallGravity = -0.00026666666963137686f;

// True only on the call that finds exactly 0, and it leaves -1 behind: a timer of 2 gives false,
// false, true. A timer that is already negative does not end.
bool countEnds(Spider& spider) { return spider.spiderTimer-- == 0; }

// One draw each.
int randomFrames(float least, float spread) { return toInt(least + spread * randOneNew()); }
// Limits of 60 and 180 with a draw of 0.5 give 60 + 120 * 0.5 = 120 frames.
int tunedFrames(AiTuning least, AiTuning most) { return randomFrames(aiValue(least), aiValue(most) - aiValue(least)); }
int pauseFrames() { return tunedFrames(SPIDER_MIN_PAUSE_TIME, SPIDER_MAX_PAUSE_TIME); }

void blendAtSpeed(Instance* self, int clip, float speed) {
    self->animSpeed = speed;
    playAnimBlend(self, clip);
}

// A spider at the minimum patrol speed plays its walk at rate 1, one twice as fast at rate 2. A
// tuned minimum of zero gives rate 0 and not a division by zero.
float strideSpeed(const Spider& spider) { return divideOrZero(spider.moveSpeed, aiValue(SPIDER_MIN_PATROL_SPEED)); }

// For a spider whose `vel` has just been set to that speed.
void setOff(Instance* self, Spider& spider, float speed) {
    spider.moveSpeed = speed;
    // Only the step shrinks for a baby; moveSpeed and the clip's rate stay those of a grown
    // spider.
    if (spider.is(SPIDER_BABY)) self->vel *= aiValue(SPIDER_BABY_SCALE);
    blendAtSpeed(self, kSpiderClipWalk, strideSpeed(spider));
}

void setOffAtRandom(Instance* self, Spider& spider) {
    spider.spiderTimer = tunedFrames(SPIDER_MIN_PATROL_TIME, SPIDER_MAX_PATROL_TIME);
    setOff(self, spider,
           AiSetRandomMoveSpeed(self, SPIDER_MIN_PATROL_SPEED, SPIDER_MAX_PATROL_SPEED, SPIDER_PROBABILITY_SCUTTLE));
}

void lookOutForHero(const Instance* self, Spider& spider) {
    if (objRange(self, dorrelInst) >= aiValue(SPIDER_ATTACK_RANGE)) return;
    // Only replaces the state, so the caller's order decides what wins: spiderAiPatrol calls this
    // after its own change, spiderAiPause before it.
    if (!line_check(dorrelInst->pos, self->pos) && !spidersHoldBack()) spider.aiState = spiderAiEngagePlayerInit;
}

// After a pause or a freeze.
void moveOn(Instance* self, Spider& spider) {
    spider.set(SPIDER_FROZEN, false);
    self->tint = {255, 255, 255, self->tint.alpha};
    // About one pause in ten ends on the thread for a spider under a ceiling; one on the floor has
    // nothing to hang from.
    const bool spins = !spider.is(SPIDER_ON_FLOOR) && randOneNew() > 0.9f;
    spider.aiState = spins ? spiderAiThreadInit : spiderAiPatrolInit;
}

void takeAim(Spider& spider) {
    // Gives 0.95 to 1.05. It is drawn once for each attack, so the gun stays off by the same
    // factor throughout instead of trembling.
    spider.aimFactor = 1.0f + 0.1f * (randOneNew() - 0.5f);
    spider.spiderTimer = toInt(aiValue(SPIDER_ATTACK_TIME));
    spider.aiState = spiderAiEngagePlayer;
}

int laserFrames() { return randomFrames(20.0f, 30.0f); }

void fireLaser(Instance* self, const Spider& spider, int frames) {
    if (spider.gunFrame) fireLaserBeam(self, spider.gunFrame, frames, kLaserColour, -kLaserAlongUp, kLaserHums);
}

// Moves until the timer ends, whatever the direction, and then stops for a pause in which it may
// fire.
void climb(Instance* self, Spider& spider, float step) {
    if (countEnds(spider)) {
        spider.aiState = spiderAiClimbPauseInit;
    } else {
        self->pos.y += step;
    }
}

}  // namespace

void spiderAiInit(Instance* self) {
    auto& spider = record<Spider>(self);
    blendAtSpeed(self, kSpiderClipIdle, 1.0f);

    const bool onFloor = randOneNew() < aiValue(SPIDER_PROBABILITY_FLOOR);
    const float side = onFloor ? 1.0f : -1.0f;
    spider.set(SPIDER_ON_FLOOR, onFloor);
    // The sign carries the side: a box 1 high gives 0.4 on the floor and -0.4 under the ceiling.
    // Probes, anchors and landings all rely on it.
    spider.heightOffset = side * 0.4f * (self->bboxMax.y - self->bboxMin.y);
    self->angZ = onFloor ? 0.0f : 180.0f;

    RwV3d surface;
    // Searches down for a floor and up for a ceiling. If nothing lies within reach, the offset is
    // simply added to the height it was placed at.
    if (line_hit(surface, self->pos, self->pos - kAxisY * (side * kSurfaceSearch))) self->pos.y = surface.y;
    self->pos.y += spider.heightOffset;

    // With no robot in the level the slot stays as it was, and dodgeRobot gives up at once on an
    // empty one.
    if (Instance* robot = instanceAt(getFirstInstanceWithCode(robotBossCode))) spider.robotSlot = robot;
    spider.aiState = spiderAiPatrolInit;
}

void spiderAiPatrolInit(Instance* self) {
    auto& spider = record<Spider>(self);
    setOffAtRandom(self, spider);
    // A spider shot off its thread may still hold spiderAiClimbUp here, which would send it
    // climbing after its next attack.
    spider.resumeState = spiderAiWalkInit;
    spider.aiState = spiderAiPatrol;
}

void spiderAiPatrolFleeInit(Instance* self) {
    auto& spider = record<Spider>(self);
    // Four times the top patrol speed along the present heading. strideSpeed quickens the legs to
    // match.
    const float speed = 4.0f * aiValue(SPIDER_MAX_PATROL_SPEED);
    spider.spiderTimer = kFleeFrames;
    self->vel = spiderForward(self) * speed;
    setOff(self, spider, speed);
    spider.resumeState = spiderAiWalkInit;
    spider.aiState = spiderAiPatrol;
}

void spiderAiPatrol(Instance* self) {
    auto& spider = record<Spider>(self);
    if (countEnds(spider)) {
        spider.spiderTimer = pauseFrames();
        spider.aiState = spiderAiPauseInit;
    }
    // Comes after the countdown, so a hero seen on the last frame is attacked instead of the pause
    // starting.
    lookOutForHero(self, spider);
    spiderAiMove(self);
}

void spiderAiWalkInit(Instance* self) {
    auto& spider = record<Spider>(self);
    setOffAtRandom(self, spider);
    spider.aiState = spiderAiWalk;
}

void spiderAiWalk(Instance* self) {
    auto& spider = record<Spider>(self);
    if (countEnds(spider)) {
        spider.spiderTimer = pauseFrames();
        if (randOneNew() > 0.5f) {
            spider.aiState = spiderAiPatrolInit;
        } else {
            // Half the walks lead back to a patrol. Of the rest, a floor spider walks again and a
            // ceiling spider goes down its thread.
            spider.aiState = spider.is(SPIDER_ON_FLOOR) ? spiderAiWalkInit : spiderAiThreadInit;
        }
    }
    spiderAiMove(self);
}

void spiderAiPauseInit(Instance* self) {
    auto& spider = record<Spider>(self);
    self->vel *= aiValue(SPIDER_DECELERATE_RATE);
    // Must follow `vel` before the move: a turn on the spot rebuilds `vel` from moveSpeed and
    // would otherwise undo the slowing.
    spider.moveSpeed = RwV3dLength(self->vel);
    self->animSpeed = strideSpeed(spider);
    spiderAiMove(self);
    // Until it has all but stopped, this routine repeats without touching the timer, so the pause
    // drawn beforehand is served in full afterwards.
    if (spider.moveSpeed >= 0.0001f && !spider.is(SPIDER_FROZEN)) return;

    self->animSpeed = 0.0f;
    if (!spider.is(SPIDER_FROZEN)) {
        const int clip = randOneNew() > 0.5f ? kSpiderClipIdle : kSpiderClipIdle2;
        blendAtSpeed(self, clip, 0.5f + randOneNew());
    }
    spider.aiState = spiderAiPause;
}

void spiderAiPause(Instance* self) {
    auto& spider = record<Spider>(self);
    if (!spider.is(SPIDER_FROZEN)) lookOutForHero(self, spider);
    // Runs last, so on the final frame moveOn overrides an attack that lookOutForHero has just
    // chosen.
    if (countEnds(spider)) moveOn(self, spider);
}

void spiderAiEngagePlayerInit(Instance* self) {
    auto& spider = record<Spider>(self);
    takeAim(spider);
    blendAtSpeed(self, kSpiderClipAttack, 1.0f);
    fireLaser(self, spider, laserFrames());
}

void spiderAiClimbEngagePlayerInit(Instance* self) {
    auto& spider = record<Spider>(self);
    takeAim(spider);
    self->animSpeed = 1.0f;
    const int frames = laserFrames();
    // During a cutscene it still turns and aims for the length of the attack, but no beam is
    // fired.
    if (!spidersHoldBack()) fireLaser(self, spider, frames);
}

void spiderAiEngagePlayer(Instance* self) {
    auto& spider = record<Spider>(self);
    spiderAimAtHero(self);
    // Leaves the timer at -1. On the thread this means that climb no longer ends in a pause, so
    // after an attack the spider goes straight up to its anchor.
    if (countEnds(spider)) spider.aiState = spider.resumeState;
}

void spiderAiThreadInit(Instance* self) {
    auto& spider = record<Spider>(self);
    // Taking the offset off gives the point on the ceiling itself: a spider at 2.6 with an offset
    // of -0.4 hangs from 3.0.
    const RwV3d anchor = self->pos - kAxisY * spider.heightOffset;
    spider.threadSlot = createSpiderThread(self, anchor, spider.is(SPIDER_BABY) ? 0.005f : 0.01f);
    if (!spider.threadSlot) {
        spider.aiState = spiderAiPatrolInit;
        return;
    }
    blendAtSpeed(self, kSpiderClipThread, 1.0f);
    spider.resumeState = spiderAiClimbUp;
    spider.set(SPIDER_ON_THREAD);
    // At 0.01 a frame, 100 to 280 frames let it down by 1 to 2.8 units unless something is in the
    // way.
    spider.spiderTimer = randomFrames(100.0f, 180.0f);
    spider.aiState = spiderAiClimbDown;
}

void spiderAiClimbDown(Instance* self) {
    constexpr float kStep = 0.01f;
    auto& spider = record<Spider>(self);
    self->animSpeed = 1.5f;
    const RwV3d below = self->pos - kAxisY * aiValue(SPIDER_COLLIDE_RADIUS);
    // Looks just one step beyond the collision radius. With something there it skips the pause and
    // heads back up.
    if (!line_check(below, below - kAxisY * kStep)) return climb(self, spider, -kStep);

    self->animSpeed = 1.0f;
    self->clip = kSpiderClipThread;
    spider.spiderTimer = randomFrames(20.0f, 40.0f);
    spider.aiState = spiderAiClimbUp;
}

void spiderAiClimbUp(Instance* self) {
    auto& spider = record<Spider>(self);
    self->animSpeed = -1.0f;
    // If the thread is gone, its own position stands in for the anchor, so the climb ends at once.
    const RwV3d anchor = spider.threadSlot ? spider.threadSlot->pos : self->pos;
    // The step of 0.005 is much smaller than the 0.02 margin, so it cannot jump past the anchor.
    if (std::fabs(self->pos.y - anchor.y) >= 0.02f) return climb(self, spider, 0.005f);

    self->pos = anchor + kAxisY * spider.heightOffset;
    cutSpiderThread(spider);
    spider.aiState = spiderAiPatrolInit;
}

void spiderAiClimbPauseInit(Instance* self) {
    auto& spider = record<Spider>(self);
    self->animSpeed = 0.0f;
    spider.spiderTimer = randomFrames(30.0f, 50.0f);
    // Four stops in five turn into an attack, which sets its own time in takeAim; the time drawn
    // above then serves only the plain pause.
    spider.aiState = randOneNew() > 0.2f ? spiderAiClimbEngagePlayerInit : spiderAiClimbPause;
}

void spiderAiClimbPause(Instance* self) {
    auto& spider = record<Spider>(self);
    if (!countEnds(spider)) return;
    spider.spiderTimer = randomFrames(20.0f, 180.0f);
    spider.aiState = randOneNew() > 0.7f ? spiderAiClimbDown : spiderAiClimbUp;
}

void spiderAiWait(Instance* self) {
    auto& spider = record<Spider>(self);
    // Unlike countEnds, this also ends for a timer that is already below zero.
    if (spider.spiderTimer-- >= 0) return;
    self->animSpeed = 1.0f;
    moveOn(self, spider);
}

void spiderAiFallingInit(Instance* self) {
    auto& spider = record<Spider>(self);
    spider.fallSpeed = 0.0f;
    spider.set(SPIDER_FALLING);
    // The origin hung below the ceiling and must end up above the floor, so -0.4 becomes 0.4.
    spider.heightOffset = -spider.heightOffset;
    spider.aiState = spiderAiFalling;
}

void spiderAiFalling(Instance* self) {
    auto& spider = record<Spider>(self);
    self->angZ += 5.0f;
    spider.fallSpeed += kFallGravity;
    RwV3d ground;
    // Tests the very stretch it is about to fall this frame, so a growing speed cannot carry it
    // through the floor.
    if (!line_hit_all(ground, self->pos, self->pos + kAxisY * spider.fallSpeed)) {
        self->pos.y += spider.fallSpeed;
        return;
    }
    self->angZ = 0.0f;
    spider.set(SPIDER_ON_FLOOR);
    spider.set(SPIDER_FALLING, false);
    self->pos.y = ground.y + 2.0f * spider.heightOffset;  // its first step settles it
    spider.aiState = spider.is(SPIDER_FROZEN) ? spiderAiWait : spiderAiPatrolInit;
}
