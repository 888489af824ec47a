/*
 * Makes pieces that circle a centre, spiral inward while sinking, and start again from the rim.
 * initOrbitDebris scatters them at random, and orbitCode moves each from its own record, with angY
 * serving as both its place on the circle and its yaw. A piece whooshes as it comes near the hero.
 */
#include "worlds/spirit/castle/orbit_debris.h"

#include <cmath>

#include "frame/maths.h"
#include "frame/random.h"
#include "hero/hero.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kWhooshRange = 3.0f;
constexpr float kEye = 0.05f;  // of the rim's radius

struct OrbitDebris {
    RwV3d orbitCentre;
    float orbitSpeed = 0.0f;
    float outerRadius = 0.0f;
    float radiusNow = 0.0f;
    float pitchSpin = 0.0f;  // degrees a frame
    float rollSpin = 0.0f;
    bool whooshArmed = true;
};

void whoosh(const Instance* self, OrbitDebris& debris) {
    const bool close = objRange(self, dorrelInst) < kWhooshRange;
    if (close && debris.whooshArmed) {
        init_SoundPitch(kBankSounds, self->pos, kSoundWhoosh, 88, naturalPitch(kBankSounds, kSoundWhoosh), 3.0f, 2.0f);
    }
    // Armed again once the piece is out of range, so each approach is heard one time.
    debris.whooshArmed = !close;
}

}  // namespace

void initOrbitDebris(int count, const RwV3d& centre, int catalogueIndex, float radius, float speed, float size) {
    Instance* last = nullptr;
    for (int i = 0; i < count; ++i) {
        Instance* piece = instanceAt(init_inst(centre, catalogueIndex, InstanceKind::Model, orbitCode));
        if (!piece) continue;
        auto& debris = record<OrbitDebris>(piece) = {.orbitCentre = centre, .orbitSpeed = speed, .outerRadius = radius};
        // This may fall inside the eye, and the first orbitCode then moves the piece to the rim.
        debris.radiusNow = 0.95f * radius * randOneNew();
        debris.pitchSpin = randOnePMNew();
        debris.rollSpin = randOnePMNew();
        piece->angY = 359.0f * randOneNew();
        piece->scale = uniform(size * (1.0f + randOneNew()));
        lightMeOff(piece);
        last = piece;
    }
    if (last) recenter_object(last);  // they share their model
}

void orbitCode(Instance* self) {
    auto& debris = record<OrbitDebris>(self);
    whoosh(self, debris);

    // A rim of zero gives a share of 0, which the next test turns into 1, so grip has no zero
    // divisor.
    float share = divideOrZero(debris.radiusNow, debris.outerRadius);
    if (share < kEye) {
        debris.radiusNow = debris.outerRadius;
        share = 1.0f;
    }
    // The radius loses 0.01% a frame at the rim and about 0.17% beside the eye.
    debris.radiusNow *= 0.9999f - 0.002f * square(square(1.0f - share));

    // The nearer the eye, the faster and the deeper.
    const float grip = 0.25f / share;
    // At the rim grip is 0.25, which at a speed of 1 gives 0.25 degrees and a height of -0.4. At
    // half the radius it is 0.5, which gives 1 degree and -1.3.
    self->angY += 4.0f * debris.orbitSpeed * grip * grip;
    self->angX += debris.pitchSpin;
    self->angZ += debris.rollSpin;
    const float angle = self->angY * 0.0174533f;
    self->pos = debris.orbitCentre +
                RwV3d{debris.radiusNow * std::sin(angle), 0.5f - 3.6f * grip, debris.radiusNow * std::cos(angle)};
    posRotObjectScale(self);
}
