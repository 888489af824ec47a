/*
 * Grows a bolt of lightning node by node from a start point until it reaches its length, the
 * ground or, if it may hit the hero, him or a surface. Then it fades and deletes itself. Both
 * phases also set the global ambient light, so a bolt lights up the scene, and either may throw
 * off forks, which are smaller bolts with code and a pool of their own. A separate glow model that
 * just fades out shares the file.
 */
#include "fx/ambient/lightning.h"

#include <algorithm>

#include "frame/level_request.h"
#include "frame/scene.h"
#include "fx/ambient/scorch.h"
#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "platform/engine/collision_tree.h"
#include "platform/engine/light.h"
#include "script/generic/appearance.h"
#include "script/object_catalogue.h"
#include "world/collision/lines.h"
#include "world/heights.h"

namespace {

constexpr std::uint32_t kBoltFlagHitsHero = 0x1;
constexpr int kCapacity = 250;
constexpr int kMaxForkNodes = 8;
constexpr float kForkScatter = 0.9f * 0.07f;
constexpr float kHeroHitRange = 0.05f;
constexpr float kSlowFadeBelow = 80.0f;
constexpr float kRestingLight = 0.5f;
constexpr float kFlashLight = 0.7f;
constexpr RwRGBA kStormColour{180, 160, 255, 255};
constexpr RwRGBA kVillainColour{0, 255, 40, 255};

// Node 0 is the head.
struct Bolt {
    float brightness = 0.0f;
    float forkChance = 0.0f;
    float forkDecay = 0.0f;
    RwV3d step;
    float nodeSize = 0.0f;
    int maxNodes = 0;
    int stepsPerFrame = 0;
    int forkDepth = 0;
    int grown = 0;
    bool struck = false;
    float fade = 0.0f;
    bool done = false;
};

struct FadeGlow {
    int glowAlpha = 0;
    int glowStep = 0;
};

// The ambient light is shared, so with several bolts alive the last one to run decides it.
void shine(std::span<Particle> nodes, float alpha, float light) {
    for (Particle& node : nodes) node.rgba.alpha = toByte(alpha);
    amb.red = amb.green = amb.blue = light;
    if (ambient) RpLightSetColor(ambient, amb);
}

// If the node behind the head is under the ground too, the head falls back onto it; otherwise only
// its height is corrected.
bool meetsGround(std::span<Particle> nodes) {
    RwV3d& head = nodes[0].pos;
    const float ground = get_hi(head + kAxisY * 0.4f);
    if (head.y > ground) return false;
    if (nodes[1].pos.y < ground) {
        head = nodes[1].pos;
    } else {
        head.y = ground;
    }
    return true;
}

float distanceToSegment(const RwV3d& point, const RwV3d& a, const RwV3d& b) {
    // Clamping keeps the nearest point between a and b. If the two coincide, divideOrZero gives 0
    // and the distance is taken to a.
    const float along = clampTo(divideOrZero(dot(point - a, b - a), lengthSquared(b - a)), 0.0f, 1.0f);
    return RwV3dDistance(point, a + (b - a) * along);
}

void grow(Instance* self, Bolt& bolt, std::span<Particle> nodes) {
    Particle& head = nodes[0];
    // Shifting first leaves the head's old place in node 1, so nodes 1 and 0 span the new segment
    // that the tests below check.
    shiftNodes(nodes);
    head.pos += bolt.step + randVectorPM() / 15.0f;
    // Other bolts, forks among them, pass through the hero and surfaces and stop only at the
    // ground or their full length.
    if (!(self->flags & kBoltFlagHitsHero)) return;

    if (dorrelInst && distanceToSegment(dorrelInst->pos, nodes[1].pos, head.pos) < kHeroHitRange) {
        dorrelInst->hitLink = self;
        bolt.struck = true;
    }
    if (const RpCollisionTriangle* surface = line_collide(nodes[1].pos, head.pos)) {
        bolt.struck = true;
        createBurn(head.pos, surface->normal, sprites[kSpriteScorch], kBurnCools | kBurnFades, head.rgba,
                   bolt.nodeSize);
    }
}

void fade(Instance* self, Bolt& bolt, std::span<Particle> nodes) {
    const float left = bolt.brightness - ++bolt.fade;
    // Above 80 a pass takes off 11 in all, below it 1: from 255 the first passes show 254, 243 and
    // 232, and the tail lingers.
    if (left > kSlowFadeBelow) bolt.fade += 10.0f;
    // The light sinks with the bolt, for example to 0.6 when 128 is left.
    if (left >= 0.0f) return shine(nodes, left, kRestingLight + 0.2f * left / 256.0f);
    shine(nodes, 0.0f, kRestingLight);
    // The nodes are gone after this, so lightningCode must return at once; its next call deletes
    // the instance.
    bolt.done = true;
    delete_string_particle(self, nodes[0]);
}

void maybeFork(const Bolt& bolt, const RwV3d& head) {
    if (bolt.forkDepth <= 0 || randOneNew() >= bolt.forkChance) return;
    // A fork gets no more nodes than its parent has left to grow, and at most 8. A parent at full
    // length has none to give.
    const int nodes = clampTo(bolt.maxNodes - bolt.grown, 0, kMaxForkNodes);
    if (nodes <= 1) return;
    const RwV3d step = bolt.step + randVectorPM() * kForkScatter;
    // Each fork has one less depth, which ends the branching, and half the node size.
    gen_lightning(head, step, nodes, bolt.forkDepth - 1, false, 0.5f * bolt.nodeSize,
                  static_cast<float>(bolt.stepsPerFrame), bolt.forkChance, bolt.forkDecay,
                  bolt.brightness * bolt.forkDecay);
}

}  // namespace

void gen_lightning(const RwV3d& start, const RwV3d& step, int maxNodes, int forkDepth, bool canHitHero, float nodeSize,
                   float stepsPerFrame, float forkChance, float forkDecay, float brightness) {
    // The bolt must fit in its pool. Its group also keeps a node behind the head, which the ground test reads from
    // the first frame on; a bolt shorter than that keeps its own length, and so is struck at once.
    const int nodes = std::min(maxNodes, kCapacity);
    Instance* self = instanceAt(
        init_string_particle_inst(start, lightningCode, string_particles_drawcode, kCapacity, std::max(nodes, 2)));
    if (!self) return;
    if (canHitHero) self->flags |= kBoltFlagHitsHero;
    const int steps = stepsPerFrame < 1.0f ? 1 : toInt(stepsPerFrame);
    record<Bolt>(self) = {brightness, forkChance, forkDecay, step, nodeSize, nodes, steps, forkDepth};
    add_string_particle(self, start, nodeSize, sprites[kSpriteLightning],
                        level == kFinalBattleLevel ? kVillainColour : kStormColour);
}

void lightningCode(Instance* self) {
    auto& bolt = record<Bolt>(self);
    if (bolt.done) return del_inst(self);

    // A pass costs one step, and a pass that grows costs two.
    const std::span<Particle> nodes = liveParticles(self);
    // With 4 steps a frame, a growing bolt adds two nodes, while a struck one fades four times.
    for (int budget = bolt.stepsPerFrame; budget >= 1; --budget) {
        if (++bolt.grown >= bolt.maxNodes) bolt.struck = true;
        if (meetsGround(nodes)) bolt.struck = true;
        if (!bolt.struck) {
            grow(self, bolt, nodes);
            --budget;
        }
        if (bolt.struck) {
            fade(self, bolt, nodes);
        } else {
            shine(nodes, 255.0f, kFlashLight);
        }
        if (bolt.done) return;
        maybeFork(bolt, nodes[0].pos);
    }
}

void gen_fadeGlow(const RwV3d& position, int alpha, int step) {
    Instance* self = instanceAt(init_inst(position, g_objTOC_findIndexForName("glow4"), InstanceKind::Model, fadeGlow));
    if (!self) return;
    setAtomicFlags(self, 0);
    self->renderMode = RenderMode::Additive;
    colour_object(self, 255, 255, 255);
    record<FadeGlow>(self) = {alpha, step};
}

void fadeGlow(Instance* self) {
    auto& glow = record<FadeGlow>(self);
    // The step must be positive, or the glow never ends. From 100 in steps of 10 it shows 90 down
    // to 10 and goes on the tenth call.
    glow.glowAlpha -= glow.glowStep;
    if (glow.glowAlpha < 2) return del_inst(self);
    alpha_object(self, toByte(glow.glowAlpha));
}
