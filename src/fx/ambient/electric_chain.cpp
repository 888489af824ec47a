/*
 * Builds zaps from jittering arcs and runs them from one controller instance whose record refers
 * to the parts. A placed object becomes a permanent chain with two arcs and two spark pools, while
 * a zap started by code gets one arc, optional halos and a short countdown. Each frame the
 * controller pulses halos, throws sparks, tries to shock the hero and counts down. Arcs and sparks
 * move by their own code, but the controller must delete them when it goes.
 */
#include "fx/ambient/electric_chain.h"

#include <numbers>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/halo.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "script/generic/placement.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/collision/shapes.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr RwRGBA kFinalBattleColour{0, 255, 40, 255};
constexpr int kPermanent = -1;
constexpr float kHaloSize = 0.15f;
constexpr float kHaloPeriod = 0.5f;  // seconds

// An empty reference marks a part that the chain does without; a zap has no spark pools and no
// second arc.
struct ElectricChain {
    RwV3d chainVector;  // to its other end; of placed chains only
    InstanceRef haloInst;
    InstanceRef arcInst1;
    InstanceRef arcInst2;
    int chainLife = 0;
    InstanceRef sparksInst1;
    InstanceRef sparksInst2;
    bool shocksHero = false;
};

struct Spark {
    RwV3d velocity;
};

// Node i of n at start + (end - start) x i / (n - 1), multiplied before it divides; a single node lies at the start.
RwV3d nodePlace(const RwV3d& start, const RwV3d& end, int node, int nodes) {
    if (nodes < 2) return start;
    return start + (end - start) * static_cast<float>(node) / static_cast<float>(nodes - 1);
}

// Half a sine wave over the nodes: of 17, node 4 gets 255 x sin(pi / 4), about 180, and node 8 the
// full 255. For a single node divideOrZero gives angle 0, hence alpha 0.
std::uint8_t nodeAlpha(const Arc& arc, int node, int nodes) {
    if (!arc.arcFadeEnds) return 255;
    return toByte(255.0f * std::sin(divideOrZero(kPi * static_cast<float>(node), static_cast<float>(nodes - 1))));
}

Instance* createSparks(const RwV3d& pos) {
    Instance* sparks = instanceAt(init_particle_inst(pos, electricChainSparksCode, fastsprites_drawcode, 60));
    if (sparks) sparks->radius = 100.0f;
    return sparks;
}

// The phase makes a full turn in 30 frames (6 pi x 30 / 90 = 2 pi), and the size swings between
// 0.105 and 0.15. It hangs on the global frame count, so separate chains pulse in step.
void pulseHalos(Instance* halos) {
    const float phase = 6.0f * kPi * static_cast<float>(framecnt) / (180.0f * kHaloPeriod);
    for (Particle& halo : liveParticles(halos)) halo.size = kHaloSize * (0.85f + 0.15f * std::sin(phase));
}

void throwSpark(Instance* sparks, const RwV3d& from, const RwV3d& otherEnd) {
    const int index = add_particle(sparks, from, 0.1f, 0.0f, sprites[kSpriteLightning], {255, 255, 255, 255});
    Particle* spark = particleAt(sparks, index);
    if (!spark) return;
    const RwV3d velocity = RwV3dCreateRandPointInSph(0.02f);
    // A velocity that points away from the other end is turned round, so sparks leave toward the
    // chain's far side.
    effectWork<Spark>(*spark) = {dot(velocity, otherEnd - from) < 0.0f ? -velocity : velocity};
}

// The hero's own contact step deals the rest of the damage, and gives him his immunity.
void shockHero(Instance* self, const RwV3d& chainVector) {
    // While hitLink is set, by this chain or by something else, no further shock lands.
    if (!dorrelInst || (dorrelInst->flags & kHeroFlagScaring) || dorrelInst->hitLink) return;
    if (!sphereCylinderCollide(dorrelInst->pos, self->pos, chainVector, kHeroCollisionRadius, 0.2f)) return;
    dorrelInst->hitLink = self;
    const RwV3d along = unit(chainVector);
    RwV3d& speed = heroRecord().localSpeed;
    // Throws him back: his speed along the chain is multiplied by -6 and his speed across it by
    // -3, so 0.1 along and 0.2 across both become -0.6.
    speed = (along * -dot(speed, along) - speed) * 3.0f;
    --dorrelStats.health;
}

}  // namespace

int gen_arc(const RwV3d& start, const RwV3d& end, int nodes, RwRGBA colour, bool fadeEnds, float size) {
    Instance* self = instanceAt(init_string_particle_inst(start, arcCode, string_particles_drawcode, nodes, nodes));
    if (!self) return kNoSlot;
    const Arc& arc = record<Arc>(self) = {start, end, fadeEnds};
    add_string_particle(self, start, size, sprites[kSpriteLightning], colour);
    for (int i = 0; i < self->numParticles; ++i) {
        Particle& node = self->particles[i];
        node.pos = effectWork<ArcNode>(node).rest = nodePlace(start, end, i, nodes);
        node.rgba.alpha = nodeAlpha(arc, i, nodes);
    }
    self->radius = 10.0f;
    return self->index;
}

void arcCode(Instance* self) {
    const auto& arc = record<Arc>(self);
    for (const std::span<Particle> nodes : liveGroups(self)) {
        // Skipping the first and last nodes pins the arc to its ends. The others step at random,
        // then return a tenth of the way to their rest: 0.5 away becomes 0.45, which keeps the
        // jitter from wandering off.
        for (int i = 1; i < self->groupLength - 1; ++i) {
            Particle& node = nodes[i];
            node.pos += RwV3dCreateRandPointInSph(0.075f);
            node.pos += (effectWork<ArcNode>(node).rest - node.pos) * 0.1f;
            node.rgba.alpha = nodeAlpha(arc, i, self->groupLength);
        }
    }
}

void instSetup_electricChain(int index) {
    Instance* self = instanceAt(index);
    if (!self) return;
    self->kind = InstanceKind::Code;
    self->code = electricChainCode;

    const RwV3d end = posRotScalePoint({0.1f, 0.0f, 0.0f}, self);
    auto& chain = record<ElectricChain>(self);
    chain.chainVector = end - self->pos;
    chain.chainLife = kPermanent;
    chain.sparksInst1 = createSparks(self->pos);
    chain.sparksInst2 = createSparks(self->pos);
    chain.arcInst1 = InstanceRef::fromSlot(gen_arc(self->pos, end, 8, kArcColour, false, 0.2f));
    chain.arcInst2 = InstanceRef::fromSlot(gen_arc(self->pos, end, 8, kArcColour, false, 0.1f));
    chain.shocksHero = true;
}

void init_electric_chain(const RwV3d& start, const RwV3d& end, bool withHalos, bool fadeEnds, bool shocksHero,
                         float arcSize) {
    const RwRGBA colour = level == kFinalBattleLevel ? kFinalBattleColour : kArcColour;
    // With 0 or 1 the zap goes at its first call, because the countdown comes before the test.
    const int life = toInt(16.0f * randOneNew());
    Instance* self = instanceAt(init_inst(start, kUntyped, InstanceKind::Code, electricChainCode));
    if (!self) return;

    auto& chain = record<ElectricChain>(self);
    chain.chainLife = life;
    chain.shocksHero = shocksHero;
    if (withHalos) {
        chain.haloInst = InstanceRef::fromSlot(create_halo_inst(2));
        add_halo(chain.haloInst, start, kHaloScreenSized, colour, kHaloSize);
        add_halo(chain.haloInst, end, kHaloScreenSized, colour, kHaloSize);
    }
    chain.arcInst1 = InstanceRef::fromSlot(gen_arc(start, end, 17, colour, fadeEnds, arcSize));
}

void electricChainCode(Instance* self) {
    auto& chain = record<ElectricChain>(self);
    const RwV3d end = self->pos + chain.chainVector;
    if (chain.haloInst) pulseHalos(chain.haloInst);
    if (chain.sparksInst1 && chain.sparksInst2) {
        throwSpark(chain.sparksInst1, self->pos, end);
        throwSpark(chain.sparksInst2, end, self->pos);
    }
    if (chain.shocksHero) shockHero(self, chain.chainVector);
    // This comes last, since the deletion ends the record that chain refers to.
    if (chain.chainLife != kPermanent && --chain.chainLife < 1) delete_electric_chain(self);
}

void electricChainSparksCode(Instance* sparks) {
    for (Particle& particle : liveParticles(sparks)) {
        RwV3d& velocity = effectWork<Spark>(particle).velocity;
        particle.pos += velocity;
        velocity.y -= 0.0004f;
        // Alpha falls from 255 to 7 in 31 frames and the next call deletes the spark. At one spark
        // a frame about 32 live at once, which fits the pool of 60.
        if (particle.rgba.alpha < 8) {
            delete_particle(sparks, particle);
        } else {
            particle.rgba.alpha -= 8;
        }
    }
}

void delete_electric_chain(Instance* chain) {
    // The parts go before the chain, because the references to them live in its record.
    if (const auto* parts = findRecord<ElectricChain>(chain)) {
        for (Instance* part :
             {parts->haloInst, parts->sparksInst1, parts->sparksInst2, parts->arcInst1, parts->arcInst2}) {
            del_inst(part);
        }
    }
    del_inst(chain);
}
