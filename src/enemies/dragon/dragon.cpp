/*
 * Drives a dragon through its fight as a state machine, with one state function run per frame. It
 * swims hidden to a spawn point, rises, then goes between deciding and breathing until it sinks
 * and picks another point. Only the breathing state tests the head for hits, which send it back to
 * deciding or to its death. Dragons share the spawn points through a taken bit on the waypoints,
 * so a point in use is not drawn. The death that brings the count in dorrelPuzzles to the goal
 * ends the quest.
 */
#include "enemies/dragon/dragon.h"

#include <algorithm>

#include "enemies/common/bone_tilt.h"
#include "enemies/dragon/breath.h"
#include "enemies/dragon/charge.h"
#include "enemies/dragon/fire_trail.h"
#include "frame/clock.h"
#include "frame/level_request.h"
#include "frontend/dialogue.h"
#include "frontend/quest_progress.h"
#include "fx/effect_steps.h"
#include "hero/body.h"
#include "hero/companions/speaker.h"
#include "hero/movement.h"
#include "hero/parking.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/generic/weapon_hits.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "world/waypoints.h"
#include "worlds/medieval/lava.h"

namespace {

using State = DragonState;

constexpr int kMostSpawnPoints = 20;
constexpr int kMostSpawnDraws = 1000;
constexpr float kSwimSpeed = 0.02f;
constexpr float kRiseSpeed = 0.02f;
constexpr float kNeckStep = 0.9f;
constexpr float kHeadHitRadius = 1.0f;
constexpr float kBiteRange = 0.7f;
constexpr float kParkedHeight = 1000.0f;
constexpr int kEndingFrames = 600;

// Spawn points.

AiPathNode* spawnNode(const Dragon& dragon, int index) {
    return index == kNoSpawnPoint ? nullptr : waypointAt(dragon.spawnList[index]);
}

void releaseSpawnPoint(const Dragon& dragon) {
    if (AiPathNode* node = spawnNode(dragon, dragon.spawnIndex)) node->flags &= ~kWaypointTaken;
}

// Draws at random until a free point turns up. The none_of test answers at once for an empty list
// or one with all points taken, and the cap on draws bounds the loop when few are free. The min
// guards against a random value of 1: with 20 points that would give index 20, one past the end,
// and becomes 19.
int drawFreeSpawnPoint(const Dragon& dragon) {
    const auto isFree = [](int waypoint) { return !(waypointAt(waypoint)->flags & kWaypointTaken); };
    if (std::ranges::none_of(dragon.spawnList, isFree)) return kNoSpawnPoint;

    const int count = static_cast<int>(dragon.spawnList.size());
    for (int draw = 0; draw < kMostSpawnDraws; ++draw) {
        const int index = std::min(toInt(static_cast<float>(count) * randOneNew()), count - 1);
        if (isFree(dragon.spawnList[index])) return index;
    }
    return kNoSpawnPoint;
}

// With none free it keeps the one that it has, if any.
void pickSpawnPoint(Instance* self, Dragon& dragon) {
    // The draw comes before the release, so the dragon's own point still counts as taken and a
    // successful draw is a different one.
    if (const int index = drawFreeSpawnPoint(dragon); index != kNoSpawnPoint) {
        releaseSpawnPoint(dragon);
        dragon.spawnIndex = index;
    }
    if (AiPathNode* node = spawnNode(dragon, dragon.spawnIndex)) {
        node->flags |= kWaypointTaken;
        self->vel = unit(horizontal(node->position - self->pos)) * kSwimSpeed;
    }
}

// Looking at the hero.

// True once it faces him.
bool turnTowardHero(Instance* self, const Dragon& dragon) {
    // The difference is wrapped to the shorter way round: from 350 to 10 degrees gives 20, while
    // from 10 to 350 gives 340 and then -20. A gap smaller than turnRate is closed exactly, so the
    // dragon does not swing to and fro about its target.
    float turn = posmod(yawOf(dorrelInst->pos - self->pos) - self->angY, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    const bool facing = std::fabs(turn) < dragon.turnRate;
    self->angY += facing ? turn : rsgn(turn) * dragon.turnRate;
    return facing;
}

void bendNeckToward(Dragon& dragon, float pitch, float step) {
    const float gap = pitch - dragon.neckPitch;
    dragon.neckPitch = std::fabs(gap) < step ? pitch : dragon.neckPitch + rsgn(gap) * step;
}

void tiltTowardHero(Instance* self, Dragon& dragon, float step) {
    // The height part of a unit vector lies between -1 and 1, so atan gives -45 to 45 degrees and
    // the target pitch runs from -35 to 55. A hero level with the mouth gives 10.
    bendNeckToward(dragon, toDegrees(std::atan(unit(dorrelInst->pos - mouthPoint(self)).y)) + 10.0f, step);
}

void relax(Dragon& dragon) { bendNeckToward(dragon, 0.0f, kNeckStep); }

// Being hit.

void cry(Instance* self, int voice, int frames) {
    init_SoundFXCount(kBankVoices, mouthPoint(self), voice, kPositional, frames, 3.0f, 12.0f);
}

void startDying(Instance* self, Dragon& dragon) {
    playAnim(self, kDragonClipDie);
    cry(self, kVoiceDragonDie, 150);
    dragon.state = State::Dying;
    breakUpFireTrail(dragon.fireTrail);
    dragon.stateTimer = 0;
}

// Clears hitLink, without which testHead would ignore later shots. The change of state ends the
// breath, so the dragon loses at most one hit point per breath.
void flinch(Instance* self, Dragon& dragon) {
    if (randOneNew() >= 0.5f) {
        cry(self, kVoiceDragonCry, 179);
    } else {
        cry(self, kVoiceDragonHurt, 94);
    }
    dragon.state = State::Deciding;
    dragon.stateTimer = 120;
    playAnim(self, kDragonClipHit);
    self->hitLink = nullptr;
    ++dragon.hitsTaken;
    // dragonCode counts this down from 9 and puts the colour back to white on the tenth frame
    // after the hit.
    dragon.flashTimer = 9;
    colour_object(self, self->tint.red, self->tint.green, self->tint.blue);
}

void testHead(Instance* self, Dragon& dragon) {
    const int damage = self->hitLink ? 0 : hitByDorrelWeapons(mouthPoint(self), self, kHeadHitRadius);
    if (damage == 0) return;
    // The wrong kind of shot costs nothing and does not interrupt the breath. Clearing hitLink
    // lets the next shot be tested.
    if (damage != dragon.hurtValue) {
        self->hitLink = nullptr;
        return;
    }
    if (--dragon.hitPoints == 0) {
        startDying(self, dragon);
    } else {
        flinch(self, dragon);
    }
    // Runs after a hit that hurts and after one that kills. It must follow releaseBreath in the
    // frame, so that a breath begun on that same frame is stopped too.
    self->flags &= ~kDragonFlagBreathing;
    dragon.neckPitch = 0.0f;
    releaseCharge(dragon.buildEffect);
    dragon.buildEffect = {};
}

void endQuest() {
    dorrelPuzzles.done |= kQuestDragons;
    Instance* hero = dorrelInst;
    hero->flags = (hero->flags & ~(kHeroFlagComet | kHeroFlagSpare)) | kFlagSpeaking;
    // Both fields are replaced, so going back to the saved code would leave the hero waiting as
    // well.
    hero->code = hero->savedCode = playerWaitCode;
    playAnimBlend(hero, kHeroClipVictory);
    record<Speaker>(hero).animStep = 0;
    g_charDialogs.currentLine = 0;
    dorrelMatrix_vectorsToAngles();
    globalTomAnim_playLabel("ending");
    requestLevelIn(kHouseLevel, kEndingFrames);
}

// The states.

void start(Instance* self, Dragon& dragon) {
    for (int index = 0; index < g_AIPath.count && std::ssize(dragon.spawnList) < kMostSpawnPoints; ++index) {
        const AiPathNode* node = waypointAt(index);
        if (node && node->name == "dragonspawn") dragon.spawnList.push_back(index);
    }
    dragon.lava = InstanceRef::fromSlot(getFirstInstanceWithCode(lavaCode));
    if (dragon.lava) {
        self->pos.y = dragon.lava->pos.y - 4.0f;
        dragon.fireTrail = createFireTrail({self->pos.x, dragon.lava->pos.y, self->pos.z});
    }
    dragon.stateTimer = toInt(240.0f * randOneNew());
    pickSpawnPoint(self, dragon);
    dragon.state = State::Swimming;
}

void surface(Instance* self, Dragon& dragon, const RwV3d& spawnPoint) {
    layTrailFlame(dragon.fireTrail, self->pos);
    self->pos = {spawnPoint.x, -0.5f, spawnPoint.z};
    stopChannel(self->sound3d);
    dragon.roarDue = true;
    dragon.hitsTaken = dragon.breathsDone = 0;
    setAtomicFlags(self, kAtomicRender);
    self->animSpeed = 1.0f;
    playAnim(self, kDragonClipUp);
    dragon.state = State::Rising;
}

void swim(Instance* self, Dragon& dragon) {
    const AiPathNode* goal = spawnNode(dragon, dragon.spawnIndex);
    // No point was free at the last try, so the dragon stays where it is and tries again each
    // frame.
    if (!goal) return pickSpawnPoint(self, dragon);

    self->pos += self->vel;
    self->flags &= ~kDragonFlagBreathing;
    // Lays a flame on every eighth frame. Each one restarts the trail's countdown of 60, so the
    // ring cannot erupt while the dragon is still swimming.
    if ((framecnt & 7) == 7) layTrailFlame(dragon.fireTrail, self->pos);
    if (self->sound3d == kNoChannel) {
        self->sound3d = create3dSound(sounds[kSoundLavaSpout], 3.0f, 3.0f);
    } else {
        update3dSound(self->sound3d, self->pos);
    }
    // 0.0004 is the square of kSwimSpeed. Steps of 0.02 straight at the goal must bring the dragon
    // within about 0.01 of it on some frame, so it cannot pass the point unnoticed.
    if (lengthSquared(horizontal(goal->position - self->pos)) < 0.0004f) surface(self, dragon, goal->position);
}

void rise(Instance* self, Dragon& dragon) {
    if (dragon.roarDue) init_SoundFXCount(kBankSounds, self->pos, kSoundLavaRise, kPositional, 93, 3.0f, 10.0f);
    dragon.roarDue = false;
    updateBones(self);
    turnTowardHero(self, dragon);
    self->pos.y += kRiseSpeed;
    posRotObjectScale(self);
    tiltTowardHero(self, dragon, kNeckStep);
    if (self->pos.y <= dragon.lava->pos.y - 0.01f) return;

    dragon.state = State::Deciding;
    dragon.stateTimer = 30;
    playAnimBlend(self, kDragonClipIdle);
}

void breathe(Instance* self, Dragon& dragon) {
    if (dragon.headPoint) dragon.headPoint->flags |= kFlagHomingTarget;
    updateBones(self);
    const bool facing = !(self->flags & kDragonFlagHeldStill) && turnTowardHero(self, dragon);
    tiltTowardHero(self, dragon, 2.0f * kNeckStep);
    if (animFinished(self)) {
        playAnimBlend(self, kDragonClipIdle);
        dragon.state = State::Deciding;
        dragon.stateTimer = 90;
        self->flags &= ~kDragonFlagHeldStill;
    }
    // The timer runs only while the dragon faces the hero and has not begun to breathe. A wind-up
    // of 75 releases on the 76th such frame, and releaseBreath then sets the flag that stops the
    // count.
    if (facing && !(self->flags & kDragonFlagBreathing) && dragon.stateTimer-- <= 0) releaseBreath(self);
    testHead(self, dragon);
    posRotObjectScale(self);
}

void decide(Instance* self, Dragon& dragon) {
    updateBones(self);
    relax(dragon);
    const bool facing = turnTowardHero(self, dragon);
    if (animFinished(self)) playAnimBlend(self, kDragonClipIdle);
    tiltTowardHero(self, dragon, kNeckStep);
    posRotObjectScale(self);
    // Once the timer has run out, the dragon still waits here until it has turned to the hero.
    if (dragon.stateTimer-- > 0 || !facing) return;

    // After one attack it stays for another. From the second on it sinks half the time, and two
    // hits make it sink for certain. Feints count as attacks, since prepareBreath counts both.
    if (dragon.hitsTaken >= 2 || (dragon.breathsDone > 1 && randOneNew() < 0.5f)) {
        dragon.state = State::Sinking;
        self->animSpeed = 1.0f;
        playAnimBlend(self, kDragonClipDown);
    } else {
        dragon.state = State::Breathing;
        prepareBreath(self);
    }
}

void sink(Instance* self, Dragon& dragon) {
    self->flags &= ~kDragonFlagBreathing;
    updateBones(self);
    relax(dragon);
    self->pos.y -= kRiseSpeed;
    posRotObjectScale(self);
    // Sinking 3 units at 0.02 a frame takes about 150 frames. Only then is the dragon hidden,
    // which also stops its body spheres from touching the hero.
    if (self->pos.y >= dragon.lava->pos.y - 3.0f) return;

    dragon.state = State::Swimming;
    dragon.stateTimer = 300;
    setAtomicFlags(self, 0);
    pickSpawnPoint(self, dragon);
    breakUpFireTrail(dragon.fireTrail);
}

void die(Instance* self, Dragon& dragon) {
    updateBones(self);
    dragon.neckPitch = 0.0f;
    self->pos.y -= 0.005f;
    ++dragon.stateTimer;
    posRotObjectScale(self);
    if (!animFinished(self)) return;

    init_SoundFXCount(kBankSounds, self->pos, kSoundLavaDive, kPositional, 112, 1.0f, 13.0f);
    if (++dorrelPuzzles.dragonsDefeated == kDragonsGoal) endQuest();
    // The point must be given back before del_inst, because the spawn list and index live in the
    // dragon's record.
    releaseSpawnPoint(dragon);
    del_inst(self);
}

void bite(Instance* self, const RwV3d& mouth) {
    RwV3d away = dorrelInst->pos - mouth;
    // RwV3dNormalize makes `away` a direction and returns its old length. A hero closer than 0.7
    // is pushed along it to a point 0.7 from the mouth and takes 1 damage.
    if (RwV3dNormalize(away) >= kBiteRange) return;
    pushDorrel(gObjMove, dorrelInst->pos, mouth + away * kBiteRange);
    dorrelInst->hitLink = self;
    dorrelStats.pendingDamage = 1;
}

void placeHead(Instance* self, const Dragon& dragon) {
    const bool up =
        dragon.state == State::Rising || dragon.state == State::Breathing || dragon.state == State::Deciding;
    if (up && self->visible) {
        if (dragon.headPoint) dragon.headPoint->pos = mouthPoint(self);
        bite(self, mouthPoint(self));
    } else if (dragon.headPoint) {
        dragon.headPoint->pos.y = kParkedHeight;
    }
}

}  // namespace

void dragonCode(Instance* self) {
    auto& dragon = record<Dragon>(self);
    // Cleared on each frame and set again only in breathe, so the head is marked for homing shots
    // only during an attack.
    if (dragon.headPoint) dragon.headPoint->flags &= ~kFlagHomingTarget;
    if (dragon.flashTimer-- == 0) colour_object(self, 255, 255, 255);

    // With no lava to rise from, or nobody to fight, it stays where it is.
    if (dragon.state != State::Starting && (!dragon.lava || !dorrelInst)) return;
    switch (dragon.state) {
    case State::Starting: start(self, dragon); break;
    case State::Swimming: swim(self, dragon); break;
    case State::Rising: rise(self, dragon); break;
    case State::Breathing: breathe(self, dragon); break;
    case State::Deciding: decide(self, dragon); break;
    case State::Sinking: sink(self, dragon); break;
    case State::Dying: die(self, dragon); break;
    }
    // die may have deleted the dragon, and its record must not be used after that.
    if (!isAlive(self)) return;

    placeHead(self, dragon);
    if (dragon.neckPitch != 0.0f) rotateBone(self, kDragonNeckBone, kAxisX, -dragon.neckPitch);
}
