/*
 * Runs three kinds of ghost, each a controller whose behaviour is its current code function. The
 * init functions create one, set up its motion and hang a point trail on it; after that its code
 * moves it a little on each call. A free ghost turns from wandering to chasing by swapping its
 * code. Every kind ends in deleteGhost, which takes the trail away too.
 */
#include "enemies/vorlak/arena/ghosts.h"

#include <cmath>

#include "enemies/vorlak/vorlak.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/trails/point_trail.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "script/generic/measure.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/banks/voice_ids.h"
#include "world/collision/lines.h"
#include "world/controller.h"
#include "world/sound_controllers.h"

namespace {

constexpr RwRGBA kCaptiveColour{200, 200, 255, 255};
constexpr RwRGBA kEscapedColour{200, 220, 255, 255};
constexpr int kBrightness = 128;
constexpr float kWanderRadius = 7.0f;
constexpr float kOpenGround = 5.0f;  // nothing is in a ghost's way this near the arena's middle
constexpr float kNoticeRange = 1.0f;
constexpr float kChaseSpeed = 0.05f;
constexpr float kCatchRange = 0.1f;
constexpr int kBlueFrames = 600;
constexpr float kEscapedRange = 20.0f;

// Every kind carries this record, whatever else it keeps for its motion, so deleteGhost can work
// on any of them.
struct Ghost {
    InstanceRef trail;
};

struct CagedGhost {
    RwV3d bobRate;
    RwV3d bobPhase;
    InstanceRef cage;
};

struct FreeGhost {
    RwV3d velocity;
    RwV3d wanderTarget;
    float speed = 0.05f;
    int life = 7200;
    int wanderTimer = 0;
};

Instance* createGhost(const RwV3d& point, InstanceCode code) {
    Instance* self = createController(point, code, Ghost{});
    if (self) self->tint.alpha = kBrightness;
    return self;
}

void addTrail(Instance* self, int points, bool sparkle, RwRGBA colour, float width) {
    // The trail is given the addresses of the ghost's own position and alpha, so the ghost has to
    // outlive it.
    record<Ghost>(self).trail = instanceAt(createPointTrail(self, &self->pos, points, &self->tint.alpha, sparkle,
                                                            sprites[kSpriteLightning], colour, width));
}

void chooseWanderTarget(FreeGhost& ghost) {
    const float angle = kTwoPi * randOneNew();
    // The targets lie on a circle round the arena's axis, wider than the open ground. Each holds
    // for 600 to 1800 frames.
    ghost.wanderTarget = {kWanderRadius * std::cos(angle), 2.5f + randOnePMNew(), kWanderRadius * std::sin(angle)};
    ghost.wanderTimer = toInt(1200.0f * randOneNew()) + 600;
}

void wander(Instance* self, FreeGhost& ghost) {
    if (--ghost.wanderTimer < 0) chooseWanderTarget(ghost);
    // A pull of 0.01 against a speed of 0.05 bends the path gradually. Rescaling to the speed also
    // means that only the direction given at the start matters, not its length.
    ghost.velocity = unit(ghost.velocity + unit(ghost.wanderTarget - self->pos) * 0.01f) * ghost.speed;
    // The probe is a copy, so the test can turn the velocity but cannot shift the ghost itself.
    if (RwV3d probe = self->pos; RwV3dLength(probe) > kOpenGround) bounce_sphere(probe, ghost.velocity, 0.04f, 1.0f);
    self->pos += ghost.velocity;
}

void noticeHero(Instance* self, FreeGhost& ghost) {
    ghost.wanderTimer = ghost.life;
    ghost.wanderTarget = dorrelInst->pos;
    init_SoundFXCount(kBankVoices, self->pos, kVoiceHeroConfused, kPositional, 111, 3.0f, 100.0f);
    self->code = freeGhostChaseCode;
}

}  // namespace

void initCageGhost(Instance* cage) {
    Instance* self = createGhost(cage->pos, cageGhostCode);
    if (!self) return;
    auto& ghost = record<CagedGhost>(self);
    ghost.bobRate = {1.0f + randOneNew(), 1.0f + randOneNew(), 1.0f + randOneNew()};
    ghost.cage = cage;
    addTrail(self, 20, false, kCaptiveColour, 0.15f);
}

void cageGhostCode(Instance* self) {
    auto& ghost = record<CagedGhost>(self);
    const auto* boss = findRecord<Vorlak>(vorlak);
    // The ghost goes when its cage is gone. When the giant phase begins, it takes a cage that
    // still stands with it.
    if (!ghost.cage || (boss && boss->phase == kPhaseGiant)) {
        deleteGhost(self);
        return dropInstance(ghost.cage);
    }
    ghost.bobPhase += ghost.bobRate;
    // At a rate of 1 a swing lasts 2 pi times 15, about 94 frames; at 2, about 47. Each axis has
    // its own rate, so the three swings drift apart.
    const RwV3d angle = ghost.bobPhase / 15.0f;
    self->pos = ghost.cage->pos + RwV3d{0.08f * std::sin(angle.x), 0.1f * std::sin(angle.y), 0.08f * std::sin(angle.z)};
}

void initFreeGhost(const RwV3d& point, const RwV3d& direction) {
    Instance* self = createGhost(point, freeGhostCode);
    if (!self) return;
    auto& ghost = record<FreeGhost>(self);
    ghost.velocity = direction;
    chooseWanderTarget(ghost);
    addTrail(self, 20, true, kCaptiveColour, 0.25f);
}

void freeGhostCode(Instance* self) {
    auto& ghost = record<FreeGhost>(self);
    if (--ghost.life < 0) return deleteGhost(self);
    wander(self, ghost);
    if (objRange(self, dorrelInst) < kNoticeRange) noticeHero(self, ghost);
}

// It no longer ages, wanders or bounces here, so it heads straight for the hero until it reaches
// him.
void freeGhostChaseCode(Instance* self) {
    RwV3d toHero = dorrelInst->pos - self->pos;
    const float distance = RwV3dNormalize(toHero);
    self->pos += toHero * kChaseSpeed;
    // The distance is the one before this step. From 0.12 it moves to 0.07 and is caught on the
    // next call; a step of half the catch range cannot jump past him.
    if (distance >= kCatchRange) return;
    deleteGhost(self);
    // Sets the time afresh and does not add to it, so two ghosts in a row still give at most 600
    // frames.
    dorrelStats.blueTimer = kBlueFrames;
}

void initEscapeGhost(const RwV3d& point, const RwV3d& velocity) {
    Instance* self = createGhost(point, escapeGhostCode);
    if (!self) return;
    self->vel = velocity;
    self->radius = 1.0f;
    addTrail(self, 15, true, kEscapedColour, 0.15f);
}

void escapeGhostCode(Instance* self) {
    self->pos += self->vel;
    // The speed grows by 0.6 percent a frame and doubles in about 116 frames.
    self->vel *= 1.006f;
    if (self->camDist > kEscapedRange) deleteGhost(self);
}

void deleteGhost(Instance* ghost) {
    // The trail goes first, while the position and alpha it points to still exist.
    dropInstance(record<Ghost>(ghost).trail);
    del_inst(ghost);
}
