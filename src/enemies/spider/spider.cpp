/*
 * Runs a spider's life by swapping its code: a hidden wait, the living routine, a short death and,
 * where a delay is set, a wait until reset brings it back. While it lives, a frame pushes the hero
 * off, takes hits and dodges the robot before aiState runs, and hits or the robot can replace that
 * state or end the life. The position and heading noted at setup are what a return restores.
 */
#include "enemies/spider/spider.h"

#include "enemies/common/walker.h"
#include "enemies/spider/movement.h"
#include "enemies/spider/states.h"
#include "enemies/spider/thread.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/bursts/explosion_cloud.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/ai_tuning.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "world/sound_cues.h"

namespace {

constexpr std::string_view kTypeName = "steel_spider";

constexpr int kDormantFrames = 900;
constexpr int kFrozenFrames = 360;
constexpr float kContactRange = 0.3f;
constexpr float kOutOfScene = 2000.0f;  // how far up a dead one waits

// Against the robot boss.
constexpr float kCrushedBelow = -0.6f;
constexpr float kCrushRange = 0.5f;
constexpr float kFleeRange = 1.0f;

// Serves both the first setup and each return, so it relies on spawnPos and spawnHeading being
// filled in. Clearing the flags also lifts SPIDER_DEAD, and spiderAiInit then draws floor or
// ceiling afresh.
void reset(Instance* self, Spider& spider) {
    self->code = spiderCode;
    setAtomicFlags(self, 0);
    self->pos = spider.spawnPos;
    self->angY = spider.spawnHeading;
    self->angX = self->angZ = 0.0f;
    self->alpha = 255;
    self->flags |= kFlagHomingTarget;
    spider.aiState = spiderAiInit;
    spider.resumeState = spiderAiWalkInit;
    spider.hitPoints = toInt(aiValue(SPIDER_HIT_POINTS));
    spider.spiderFlags = 0;
}

void pushHeroAway(Instance* self) {
    const RwV3d away = dorrelInst->pos - self->pos;
    const float distance = RwV3dLength(away);
    if (distance >= kContactRange || (dorrelInst->flags & kHeroFlagComet)) return;
    // `away` keeps its length, so the push fades at the centre as well as at the rim. At a
    // distance of 0.2 it is 0.2 * 0.1 * 0.1 = 0.002.
    heroRecord().impulse += away * (0.1f * (kContactRange - distance));
    dorrelInst->hitLink = self;
}

// The cloud has to be made before the lift, while the position is still that of the body. Swapping
// `code` means spiderAiDie takes over from spiderCode on later frames.
void explode(Instance* self, Spider& spider) {
    spider.set(SPIDER_DEAD);
    createExplosionCloud(self->pos, 20, 0.08f);
    self->pos.y += kOutOfScene;
    posRotObjectScale(self);
    spider.spiderTimer = 255;
    self->code = spiderAiDie;
}

void die(Instance* self, Spider& spider) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundSpiderDie, kPositional, 56, 1.0f, 1.0f);
    // Babies come before the thread is cut and the body is lifted away: they start at the mother's
    // position, and makeBaby reads her SPIDER_ON_THREAD to decide whether they fall.
    if (!spider.is(SPIDER_BABY)) spiderAiCreateBabies(self);
    cutSpiderThread(spider);
    self->hitLink = nullptr;
    explode(self, spider);
}

// One that is falling lands first.
void freeze(Instance* self, Spider& spider) {
    spider.spiderTimer = kFrozenFrames;
    spider.set(SPIDER_FROZEN);
    self->animSpeed = 0.0f;
    self->tint = {0, 0, 255, self->tint.alpha};
    // A falling spider keeps its routine, and spiderAiFalling reads SPIDER_FROZEN on landing to go
    // to the wait. The timer is not counted during the fall, so the full freeze is served on the
    // ground.
    if (!spider.is(SPIDER_FALLING)) spider.aiState = spiderAiWait;
}

void flinch(Spider& spider) {
    if (spider.is(SPIDER_ON_THREAD)) {
        cutSpiderThread(spider);
        spider.aiState = spiderAiFallingInit;
    } else if (!spider.is(SPIDER_FALLING)) {
        // A frozen spider must stay in its wait rather than flee.
        if (!spider.is(SPIDER_FROZEN)) spider.aiState = spiderAiPatrolFleeInit;
        // Comes second so that it can override the flight: about four hits in five knock a spider
        // off the ceiling, even a frozen one.
        if (randOneNew() > 0.2f && !spider.is(SPIDER_ON_FLOOR)) spider.aiState = spiderAiFallingInit;
    }
}

void takeHits(Instance* self, Spider& spider) {
    const int damage = hitByDorrelWeapons(self->pos, self, aiValue(SPIDER_TARGET_RADIUS));
    if (damage == 0) return;
    // The freeze comes before flinch, which looks at SPIDER_FROZEN. An ice shot still costs hit
    // points and can kill.
    if (damage == kDamageIceShot) freeze(self, spider);
    spider.hitPoints -= damage;
    if (spider.hitPoints <= 0) {
        die(self, spider);
    } else {
        flinch(spider);
    }
}

// True when the boss has taken up the spider's frame: it ran from his treads, or was crushed.
bool dodgeRobot(Instance* self, Spider& spider) {
    const Instance* robot = spider.robotSlot;
    if (!robot || !spider.is(SPIDER_ON_FLOOR)) return false;

    const RwV3d toRobot = robot->pos - self->pos;
    const float distance = RwV3dLength(horizontal(toRobot));
    // Either test is enough by itself: a height of more than 0.6 below the robot's origin counts
    // at any horizontal distance. This end goes through explode and not die, so it leaves no
    // babies.
    if (self->pos.y - robot->pos.y < kCrushedBelow || distance < kCrushRange) {
        explode(self, spider);
        return true;
    }
    if (distance >= kFleeRange) return false;

    // The nearer the robot, the sharper the turn and the longer the step: at 0.5 it makes a fifth
    // of the turn and steps 0.06, at 0.9 a ninth and 0.033. The crush test above keeps the divisor
    // at 5 or more.
    self->angY += spiderTurnAwayFrom(self, toRobot) / (10.0f * distance);
    self->vel = spiderForward(self) * (0.3f / (10.0f * distance));
    // aiState does not run in such a frame, so its timer stands still until the robot is out of
    // range.
    spiderAiMove(self);
    posRotObjectScale(self);
    return true;
}

void makeBaby(Instance* self, Instance* parent) {
    const auto& mother = record<Spider>(parent);
    const float scale = aiValue(SPIDER_BABY_SCALE);
    // Has to come first, since its reset clears the flags and sets hit points, heading and state,
    // which the lines below then replace.
    instSetup_spider(self);
    self->scale = uniform(scale);
    self->angZ = parent->angZ;
    self->angY = 360.0f * randOneNew();

    auto& baby = record<Spider>(self);
    baby.hitPoints = 1;
    baby.spiderFlags |= (mother.spiderFlags & SPIDER_ON_FLOOR) | SPIDER_BABY;
    // Scales the mother's signed offset, so a baby keeps to her side. With a scale of 0.3 it gets
    // half her offset.
    baby.heightOffset = mother.heightOffset * (0.2f + scale);
    baby.robotSlot = mother.robotSlot;
    // Skips spiderAiInit, which would draw a side at random and place the baby anew.
    baby.aiState = mother.is(SPIDER_ON_THREAD) ? spiderAiFallingInit : spiderAiPatrolInit;
}

}  // namespace

bool spidersHoldBack() { return cinematic >= 1.0f; }

void dffSetup_steelSpider() {
    loadEnemyClips(g_objTOC_findIndexForName(kTypeName), "MODELS/FACTORY/baddies/SPIDER/",
                   {{"spdrdeth.ska"},
                    {"spdrhit.ska"},
                    {"spdridl1.ska"},
                    {"spdridl2.ska"},
                    {"spdrwalk.ska"},
                    {"spider.ska"},
                    {"spiderup.ska"},
                    {"spiderdn.ska"},
                    {"spdrattk.ska"}});
}

void instSetup_steelSpider(Instance* self) {
    record<Spider>(self).spiderTimer = kDormantFrames;
    self->code = spiderWaitForSetup;
    self->soundSet = kCuesSteelSpider;
}

void spiderWaitForSetup(Instance* self) {
    setAtomicFlags(self, 0);
    // The count runs on during a cutscene and may drop below zero, hence `<=`; the spider then
    // wakes on the first frame that nothing holds it back.
    if (record<Spider>(self).spiderTimer-- <= 0 && !spidersHoldBack()) instSetup_spider(self);
}

void instSetup_spider(Instance* self) {
    auto& spider = record<Spider>(self);
    if (self->atomic) showAsEnemy(self);
    // Noted before reset, which copies both values back into the instance.
    spider.spawnPos = self->pos;
    spider.spawnHeading = self->angY;
    init_shadow(self->index);
    reset(self, spider);
    // Created here and not in reset, so a return reuses the same frame; spiderDestroyCode frees
    // it.
    spider.gunFrame = RwFrameCreate();
    self->destroyCode = spiderDestroyCode;
}

void spiderCode(Instance* self) {
    auto& spider = record<Spider>(self);
    if (self->visible) updateBones(self);
    // The hero is dereferenced from here on, in the push, the aim and the sight tests, so without
    // him the spider only animates.
    if (!dorrelInst) return;
    pushHeroAway(self);
    if (!spider.is(SPIDER_DEAD)) takeHits(self, spider);
    // The flag is tested again because takeHits may just have killed it; going on would run a
    // living state on the body that was lifted away.
    if (spider.is(SPIDER_DEAD) || dodgeRobot(self, spider)) return;
    spider.aiState(self);
    posRotObjectScale(self);
}

void spiderDestroyCode(Instance* self) {
    auto& spider = record<Spider>(self);
    RwFrameDestroy(spider.gunFrame);
    // Aiming and firing both test this pointer for null.
    spider.gunFrame = nullptr;
}

void spiderAiCreateBabies(Instance* parent) {
    const int type = g_objTOC_findIndexForName(kTypeName);
    // The tuned number is a float and a fraction counts as one more: 2.5 gives three babies. Fewer
    // appear if an instance cannot be had.
    for (int i = 0; static_cast<float>(i) < aiValue(SPIDER_NUMBER_BABIES); ++i) {
        Instance* baby = instanceAt(init_inst(parent->pos, type, InstanceKind::Animated, nullptr));
        if (!baby) return;
        makeBaby(baby, parent);
    }
}

void spiderAiDie(Instance* self) {
    auto& spider = record<Spider>(self);
    // From 255 in steps of 5, the death lasts 51 frames.
    spider.spiderTimer -= 5;
    if (spider.spiderTimer > 0) return;
    if (spider.is(SPIDER_BABY) || spider.respawnDelay == 0) return del_inst(self);
    // This adds to the lift made in explode, but reset sets the position outright, so the lifts do
    // not build up over several lives.
    self->pos.y += kOutOfScene;
    spider.spiderTimer = spider.respawnDelay;
    self->code = spiderAiRespawn;
}

void spiderAiRespawn(Instance* self) {
    auto& spider = record<Spider>(self);
    if (spider.spiderTimer-- <= 0) reset(self, spider);
}
