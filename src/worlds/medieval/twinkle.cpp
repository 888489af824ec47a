/*
 * Shows a single star that brightens, fades and deletes itself, and picks random vertices of a
 * model. The two halves share no state: a caller can take a point from getRandomPointFromAtomic
 * and hand it to createTwinkleEffect.
 */
#include "worlds/medieval/twinkle.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "platform/engine/geometry.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"

namespace {

constexpr int kRiseStep = 32;
constexpr int kFallStep = 16;

struct Twinkle {
    bool rising = true;
};

}  // namespace

Instance* createTwinkleEffect(const RwV3d& position, int red, int green, int blue, float size) {
    Instance* self = instanceAt(init_particle_inst(position, twinkleEffectCode, particles_ST_drawcode, 1));
    if (!self) return nullptr;
    add_particle(self, position, size, 360.0f * randOneNew(), sprites[kSpriteTwinkle],
                 {toByte(red), toByte(green), toByte(blue), 0});
    return self;
}

void twinkleEffectCode(Instance* self) {
    auto& twinkle = record<Twinkle>(self);
    Particle* star = particleAt(self, 0);
    // Also clears up an instance that was left without a star.
    if (!star) return del_inst(self);

    star->angle += 5.0f;
    // An int, so that it can pass either end before toByte: 224 + 32 = 256 is cut to 255, and from
    // there the sixteenth fall gives -1, which deletes the star.
    int alpha = star->rgba.alpha + (twinkle.rising ? kRiseStep : -kFallStep);
    if (alpha < 0) return del_inst(self);
    if (alpha > 255) {
        alpha = 255;
        twinkle.rising = false;
    }
    star->rgba.alpha = toByte(alpha);
    star->state |= kParticleChanged;
}

RwV3d randomVertexOf(const RpAtomic* model) {
    // Drawn before the checks, so a missing or empty model uses up a random number as well.
    const auto draw = static_cast<std::size_t>(randInt());
    if (!model || !model->geometry || model->geometry->vertices.empty()) return {};
    const std::vector<RwV3d>& vertices = model->geometry->vertices;
    return vertices[draw % vertices.size()];
}

RwV3d getRandomPointFromAtomic(const RpAtomic* model) {
    const RwV3d vertex = randomVertexOf(model);
    // A model with a frame but no vertices gives the frame's own origin.
    return model && model->frame ? transformPoint(vertex, model->frame->matrix) : vertex;
}
