/*
 * Draws motes that stream into a dragon's mouth and, once released, fly out of it. Each frame the
 * emitter moves to the mouth, advances its live motes and adds another. releaseCharge only sets a
 * flag, and the frame code does the rest: it emits for a short while, waits for the last mote to
 * go and deletes itself.
 */
#include "enemies/dragon/charge.h"

#include "enemies/dragon/dragon.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"

namespace {

constexpr int kAlphaStep = 15;

struct Charge {
    float size = 0.0f;
    InstanceRef dragon;
    int texture = 0;
    int releaseFrames = 60;
    bool released = false;
};

// In the dragon's model space.
struct Mote {
    RwV3d step;
    RwV3d offset;  // from the mouth
};

void move(Instance* self, const Charge& charge, Particle& particle) {
    auto& mote = effectWork<Mote>(particle);
    if (charge.released ? fadesOut(particle, kAlphaStep) : brightensFully(particle, kAlphaStep)) {
        delete_particle(self, particle);
    }
    // Steps are stored pointing inward. Adding the negated step after release also turns round the
    // motes that were still on their way in.
    mote.offset += charge.released ? -mote.step : mote.step;
    mote.step *= charge.released ? 0.99f : 1.05f;
    particle.pos = self->pos + transformVector(mote.offset, charge.dragon->frame->matrix);
}

void addMote(Instance* self, const Charge& charge) {
    const RwRGBA colour = withAlpha(kOpaqueWhite, charge.released ? 255 : 0);
    Particle* particle = addSprite(self, self->pos, charge.size, sprites[charge.texture], colour);
    if (!particle) return;
    const RwV3d ahead = scaled(randVectorPM(), {0.3f, 0.1f, 0.1f}) + kAxisZ * 0.7f;
    // Both kinds get an inward step. A gathering mote begins out at `ahead`, a released one at the
    // mouth itself.
    effectWork<Mote>(*particle) = charge.released ? Mote{ahead / -25.0f, {}} : Mote{ahead / -15.0f, ahead};
}

}  // namespace

Instance* createCharge(Instance* dragon, int sprite, float size) {
    Instance* self = instanceAt(init_particle_inst(mouthPoint(dragon), fireIceBuildCode, fastsprites_drawcode, 50));
    if (self) record<Charge>(self) = {.size = size, .dragon = dragon, .texture = sprite};
    return self;
}

void releaseCharge(Instance* charge) {
    if (charge) record<Charge>(charge).released = true;
}

void fireIceBuildCode(Instance* self) {
    auto& charge = record<Charge>(self);
    if (!charge.dragon) return del_inst(self);

    self->pos = mouthPoint(charge.dragon);
    for (Particle& particle : liveParticles(self)) move(self, charge, particle);
    // Counting from 60, this reaches 0 on the 60th frame after release, so the 59 frames before it
    // still add a mote.
    if (charge.released) --charge.releaseFrames;

    if (charge.releaseFrames >= 1) {
        addMote(self, charge);
    } else if (self->numParticles == 0) {
        del_inst(self);
    }
}
