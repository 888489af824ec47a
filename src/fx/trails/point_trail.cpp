/*
 * Draws a ribbon behind a moving point or a frame of a model, thinner and fainter toward its end.
 * makeTrail fills a pool with one string whose nodes all start in the same place. A point trail
 * shifts its nodes every frame, a frame trail once per interval, and the head is set to the new
 * position after that. Both read their brightness through a pointer they were given, and a value
 * of 0 ends them.
 */
#include "fx/trails/point_trail.h"

#include "frontend/screen_flags.h"
#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "script/generic/bone_space.h"
#include "world/camera/script_camera.h"

namespace {

constexpr int kSparklePeriod = 64;

struct PointTrail {
    OwnedPointer<const RwV3d> point;
    const std::uint8_t* intensity = nullptr;  // good for as long as the point is
    int sparkle = 0;
};

// A ribbon that tapers in width and alpha, all rolled up at its start.
Instance* makeTrail(const RwV3d& start, InstanceCode code, int points, RwTexture* texture, RwRGBA colour, float width) {
    if (points < 1) return nullptr;
    Instance* self = instanceAt(init_string_particle_inst(start, code, string_particles_drawcode, points, points));
    if (!self) return nullptr;
    add_string_particle(self, start, width, texture, colour);
    for (int i = 0; i < points; ++i) {
        self->particles[i].size = width * static_cast<float>(points - i) / static_cast<float>(points);
    }
    taperTrailAlpha(self, 255);
    return self;
}

// The % is worked out before the |, so a 0 becomes 1 and a wanted sparkle does not start switched
// off.
int firstSparkle(bool wanted) { return wanted ? randInt() % kSparklePeriod | 1 : 0; }

// A bright spot runs from the head to the tail as the countdown ends. A new countdown of 0 puts it out for good.
void sparkle(Instance* self, int& countdown, int intensity) {
    if (countdown == 0) return;
    const int points = self->numParticles;
    // With 10 points, a countdown of 9 lights node 1 and a countdown of 1 lights node 9, the last.
    if (countdown < points) brightensFully(self->particles[points - countdown], intensity);
    if (--countdown <= 0) countdown = (points + randInt() % kSparklePeriod) % kSparklePeriod;
}

void advance(Instance* self, int intensity, int& sparkleCountdown) {
    shiftTrail(self);
    taperTrailAlpha(self, intensity);
    // taperTrailAlpha sets the alpha of all nodes anew, so the bright spot has to be put on
    // afterwards.
    sparkle(self, sparkleCountdown, intensity);
}

// The comet's trails would hang in the air through a cutscene or a hint.
bool isInterruptedHandTrail(const FrameTrail& trail) {
    const bool onHand =
        trail.frame == dorrelFrames[kHeroFrameRightHand] || trail.frame == dorrelFrames[kHeroFrameLeftHand];
    return trail.frame && onHand && (g_activeCameraInst || MENU_FLAG);
}

}  // namespace

// With an interval of 3 this answers false, false, true. The interval must be at least 1, since a
// start at 0 steps past the test.
bool trailShiftDue(FrameTrail& trail) {
    if (--trail.countdown != 0) return false;
    trail.countdown = trail.interval;
    return true;
}

void shiftTrail(Instance* self) { shiftNodes(liveParticles(self)); }

void taperTrailAlpha(Instance* self, int intensity) {
    const int points = self->numParticles;
    // Multiplying first keeps the whole-number division from losing the fraction: with 4 points
    // and an intensity of 255 the alphas are 255, 191, 127 and 63.
    for (int i = 0; i < points; ++i) self->particles[i].rgba.alpha = toByte(intensity * (points - i) / points);
}

int createPointTrail(Instance* owner, const RwV3d* point, int points, const std::uint8_t* intensity, bool sparkle,
                     RwTexture* texture, RwRGBA colour, float width) {
    Instance* self = makeTrail(*point, pointTrailCode, points, texture, colour, width);
    if (!self) return kNoSlot;
    record<PointTrail>(self) = {{owner, point}, intensity, firstSparkle(sparkle)};
    return self->index;
}

void pointTrailCode(Instance* self) {
    auto& trail = record<PointTrail>(self);
    if (!trail.point || *trail.intensity == 0) return del_inst(self);
    advance(self, *trail.intensity, trail.sparkle);
    self->particles[0].pos = self->pos = *trail.point;
}

int createFrameTrail(Instance* owner, RwFrame* frame, int points, const int* intensity, bool sparkle, int interval,
                     RwRGBA colour, int sprite, float width) {
    Instance* self = makeTrail(bonePoint(owner, frame), frameTrailCode, points, spriteAt(sprite), colour, width);
    if (!self) return kNoSlot;
    record<FrameTrail>(self) = {owner, frame, intensity, firstSparkle(sparkle), interval, interval};
    return self->index;
}

void frameTrailCode(Instance* self) {
    auto& trail = record<FrameTrail>(self);
    if (!trail.owner || *trail.intensity == 0 || isInterruptedHandTrail(trail)) return del_inst(self);
    // Between shifts the head alone moves, so the first segment stretches until the next shift is
    // due.
    if (trailShiftDue(trail)) advance(self, *trail.intensity, trail.sparkle);
    self->particles[0].pos = self->pos = bonePoint(trail.owner, trail.frame);
}
