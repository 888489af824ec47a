/*
 * Makes the spectre's ribbons and moves them frame by frame. Each is a frame trail whose particle
 * 0 is the head, and its creator gives it the code that runs it from then on. The trails get a
 * pointer to the owner's ribbonIntensity, so the spectre can fade them by changing one number; the
 * fired blast goes by its own life instead. A bone has to be attached before a ribbon is made on
 * it.
 */
#include "enemies/spectre2/ribbons.h"

#include <cmath>

#include "enemies/spectre2/spectre2.h"
#include "frame/maths.h"
#include "fx/trails/point_trail.h"
#include "hero/body.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/particles.h"
#include "world/ai_tuning.h"
#include "world/banks/sprite_ids.h"

namespace {

struct RibbonLook {
    int points;
    int interval;
    RwRGBA colour;
    SpriteId sprite;
    float width;
};

constexpr RibbonLook kMainLook{15, 10, {122, 102, 71, 255}, kSpriteTrail, 0.08f};
constexpr RibbonLook kChargeLook{8, 4, {122, 102, 71, 255}, kSpriteTrail, 0.08f};
constexpr RibbonLook kBlastLook{15, 4, {172, 120, 72, 255}, kSpriteTrail, 0.06f};
constexpr RibbonLook kDeathLook{15, 3, {255, 255, 150, 225}, kSpriteLightning, 0.06f};

constexpr int kBlastLife = 250;
constexpr int kBlastSpent = 50;             // from here down it is harmless, and fades fast
constexpr float kDeathSpin = 0.034906585f;  // 2 degrees

struct RibbonBlast {
    int life = kBlastLife;  // also its alpha
    bool evenFrame = false;
    float speed = 0.0f;
    float steering = 0.0f;
    RwV3d velocity;
};

struct DeathRibbon {
    float angle = 0.0f;  // radians
};

// The trail is given a pointer into the owner's record, so a code has to check `trail.owner`
// before it reads the intensity. The result may be null.
Instance* createRibbon(Instance* owner, RwFrame* bone, const RibbonLook& look, InstanceCode code) {
    const int* intensity = &record<Spectre2>(owner).ribbonIntensity;
    Instance* ribbon = instanceAt(createFrameTrail(owner, bone, look.points, intensity, false, look.interval,
                                                   look.colour, look.sprite, look.width));
    if (ribbon) ribbon->code = code;
    return ribbon;
}

// Moves the head, leaving a point behind when one is due. True when it did.
bool advance(Instance* self, const RwV3d& head) {
    const bool due = trailShiftDue(record<FrameTrail>(self));
    if (due) shiftTrail(self);
    self->pos = head;
    if (Particle* first = particleAt(self, 0)) first->pos = head;
    return due;
}

void setHeadAlpha(const Instance* self, int alpha) {
    if (Particle* first = particleAt(self, 0)) first->rgba.alpha = toByte(alpha);
}

// It turns harder when it comes at him from the front.
void home(const Instance* self, RibbonBlast& blast) {
    const float eagerness = dot(blast.velocity, heroFacing()) < -0.3f ? 2.0f : 1.0f;
    const RwV3d toHero = dorrelInst->pos - self->pos;
    // Until the blast is spent, the pull is equally strong at any distance; after that it weakens
    // as he gets nearer. Restoring the length to `speed` lets steering bend the course without
    // speeding it up.
    blast.velocity += (blast.life > kBlastSpent ? unit(toHero) : toHero) * (blast.steering * eagerness);
    blast.velocity = unit(blast.velocity) * blast.speed;
}

}  // namespace

void createMainRibbon(Instance* owner) {
    auto& spectre = record<Spectre2>(owner);
    spectre.mainRibbon = createRibbon(owner, spectre.tailBone, kMainLook, spectre2TrailCB);
}

void createChargeRibbons(Instance* owner) {
    const auto& spectre = record<Spectre2>(owner);
    for (RwFrame* hand : {spectre.otherHand, spectre.throwingHand})
        createRibbon(owner, hand, kChargeLook, frameTrailCode);
}

void fireRibbonBlast(Instance* owner) {
    Instance* ribbon = createRibbon(owner, record<Spectre2>(owner).throwingHand, kBlastLook, spectre2BlastCB);
    if (!ribbon) return;
    auto& blast = record<RibbonBlast>(ribbon);
    // At aggression 0.5 it flies 0.01 a frame with a steering of 0.0008. Steering is a share of
    // the speed, so aggression does not change how sharply it bends.
    blast.speed = 0.02f * owner->work[kSpectre2Aggression];
    blast.velocity = owner->frame->matrix.at * blast.speed;
    blast.steering = 0.08f * blast.speed;
}

void createDeathRibbons(Instance* owner) {
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Instance* ribbon = createRibbon(owner, record<Spectre2>(owner).tailBone, kDeathLook, spectre2ExplodeTrailCB);
        if (ribbon) record<DeathRibbon>(ribbon).angle = toRadians(degrees);
    }
}

// Without this, a spectre put elsewhere would leave its ribbon stretched across the gap.
void gatherMainRibbon(Instance* owner) {
    const auto& spectre = record<Spectre2>(owner);
    Instance* ribbon = spectre.mainRibbon;
    if (!ribbon) return;
    ribbon->pos = bonePoint(owner, spectre.tailBone);
    for (Particle& point : liveParticles(ribbon)) {
        point.pos = ribbon->pos;
        point.rgba = kMainLook.colour;
        point.rgba.alpha = 1;
    }
}

void spectre2TrailCB(Instance* self) {
    const auto& trail = record<FrameTrail>(self);
    if (!trail.owner) return;
    const int intensity = *trail.intensity;
    // Below 0 the points stay where they are, at alpha 1. From 0 up the trail follows the tail,
    // its head at three quarters of the intensity: 90 for 120.
    if (intensity < 0) {
        for (Particle& point : liveParticles(self)) point.rgba.alpha = 1;
        return;
    }
    advance(self, bonePoint(trail.owner, trail.frame));
    taperTrailAlpha(self, intensity);
    setHeadAlpha(self, toInt(0.75f * static_cast<float>(intensity)));
}

void spectre2BlastCB(Instance* self) {
    auto& blast = record<RibbonBlast>(self);
    // Life falls by one every second call, so 250 reaches 50 at call 400, and from then on it
    // cannot hit. Below 50 it also loses 5 a call, and it is gone at call 410.
    if (blast.evenFrame) --blast.life;
    blast.evenFrame = !blast.evenFrame;
    if (blast.life < kBlastSpent) blast.life -= 5;
    if (blast.life <= 0) return del_inst(self);

    self->pos += blast.velocity;
    if (blast.life > kBlastSpent && objRange(self, dorrelInst) < aiValue(SPECTRE2_COLLIDE_RADIUS)) {
        dorrelInst->hitLink = self;
        return del_inst(self);
    }
    home(self, blast);
    if (advance(self, self->pos)) taperTrailAlpha(self, blast.life);
    setHeadAlpha(self, blast.life);
}

void spectre2ExplodeTrailCB(Instance* self) {
    const auto& trail = record<FrameTrail>(self);
    // The intensity starts at 250 and drops by 2 a frame, so the ring goes when it reads 2, before
    // the spectre finishes dying at -10.
    if (!trail.owner || *trail.intensity <= 3) return del_inst(self);
    float& angle = record<DeathRibbon>(self).angle;
    angle += kDeathSpin;
    const RwV3d onRing = RwV3d{std::cos(angle), std::sin(angle), 0.0f} * record<Spectre2>(trail.owner).burstRadius;
    if (advance(self, bonePoint(trail.owner, nullptr, onRing))) taperTrailAlpha(self, *trail.intensity);
}
