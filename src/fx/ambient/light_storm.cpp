/*
 * Keeps a pool of rays round an owner, each a group of nodes whose first node carries the ray's
 * data. Every 20th frame a ray is added if there is room. Each frame the rays are laid afresh
 * through the owner's matrix, so they turn and move with it, while they grow inward at a rising
 * speed and dim. The storm deletes itself when its owner or the owner's frame is gone.
 */
#include "fx/ambient/light_storm.h"

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/special.h"
#include "platform/engine/frame.h"
#include "script/particles.h"
#include "world/banks/banks.h"

namespace {

constexpr int kFramesBetweenBolts = 20;
constexpr float kBoltLifetime = 1200.0f;

struct LightStorm {
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    InstanceRef stormOwner;
};

// On the first node of its group. The points are in the owner's space.
struct Bolt {
    RwV3d outer;
    RwV3d inner;
    float growth;
    float growthSpeed;
    int age;
};

// Clear at its outer end and brightest at its tip.
void layBolt(std::span<Particle> nodes, const RwV3d& outer, const RwV3d& reach, float size, int peakAlpha) {
    const auto last = static_cast<float>(nodes.size() - 1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto place = static_cast<float>(i);
        nodes[i].pos = last > 0.0f ? outer + reach * place / last : outer;
        nodes[i].size = size;
        nodes[i].rgba = {255, 255, 255, toByte(divideOrZero(static_cast<float>(peakAlpha) * place, last))};
    }
}

void moveBolt(Instance* self, std::span<Particle> nodes, const RwMatrix& ownerSpace) {
    auto& bolt = effectWork<Bolt>(nodes[0]);
    ++bolt.age;
    const RwV3d outer = transformPoint(bolt.outer, ownerSpace);
    RwV3d reach = transformPoint(bolt.inner, ownerSpace) - outer;
    // Growth starts at zero and its speed rises by 0.003 a frame, so a ray needs 27 frames to
    // reach full length.
    if (bolt.growth < 1.0f) {
        reach *= bolt.growth;
        bolt.growth += bolt.growthSpeed;
        bolt.growthSpeed += 0.003f;
    }
    // Half the lifetime leaves 64. At one ray per 20 frames, a lifetime of 1200 allows about 60
    // rays at once if the pool has room for them.
    const int peakAlpha = toInt(128.0f * (1.0f - static_cast<float>(bolt.age) / kBoltLifetime));
    layBolt(nodes, outer, reach, 0.05f, peakAlpha);
    if (peakAlpha == 0) delete_string_particle(self, nodes[0]);
}

void addBolt(Instance* self, const LightStorm& storm) {
    const RwV3d inner = randDirection() * storm.innerRadius;
    // The outer point lies on the same line from the owner's centre, so the ray points straight at
    // it.
    const RwV3d outer = unit(inner) * storm.outerRadius;
    const int first = add_string_particle(self, self->pos, 0.0f, sprites[kSpriteGreenGlow], {});
    if (first == kNoParticle) return;
    effectWork<Bolt>(self->particles[first]) = {.outer = outer, .inner = inner, .age = 1};
    // The new group is the last of the live ones. It is laid in the owner's space, untransformed,
    // but with alpha 0; the next moveBolt puts it in its place.
    layBolt(liveParticles(self).subspan(first), outer, inner - outer, 0.03f, 0);
}

}  // namespace

int createLightStorm(Instance* owner, int bolts, int nodes, float innerRadius, float outerRadius) {
    Instance* self = instanceAt(
        init_string_particle_inst(owner->pos, lightStormCode, string_particles_drawcode, bolts * nodes, nodes));
    if (!self) return kNoSlot;
    record<LightStorm>(self) = {innerRadius, outerRadius, owner};
    self->radius = outerRadius;
    return self->index;
}

void lightStormCode(Instance* self) {
    const auto& storm = record<LightStorm>(self);
    if (!storm.stormOwner || !storm.stormOwner->frame) return del_inst(self);
    // An unseen storm stands still, without ageing its rays or adding new ones.
    if (!self->visible) return;
    for (const std::span<Particle> nodes : liveGroups(self)) moveBolt(self, nodes, storm.stormOwner->frame->matrix);
    if (framecnt % kFramesBetweenBolts == 0) addBolt(self, storm);
}
