/*
 * Moves and fades the particles of simple effect pools, one update function for each kind of
 * motion. The moving kinds read a motion from each particle's effect work, which
 * setupRandPartDirec or splashPartCode can fill beforehand. Particles are deleted as they fade
 * out, and most pools delete themselves once empty.
 */
#include "fx/particle_motions.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"

namespace {

constexpr float kSplashSize = 0.05f;
constexpr float kSplashSpeed = 0.003f;
constexpr RwRGBA kMixedColours[] = {{100, 203, 206, 255}, {105, 102, 209, 255}, {202, 215, 111, 255}};

RwRGBA splashColour(int colourCode, int sprite) {
    switch (colourCode) {
    // The colours repeat in order: sprite 4 takes entry 1.
    case kSplashMixed: return kMixedColours[sprite % std::ssize(kMixedColours)];
    case kSplashGreen: return {0, 255, 0, 255};
    case kSplashAzure: return {0, 128, 255, 255};
    case kSplashRed: return {255, 0, 0, 255};
    case kSplashYellow: return {255, 255, 0, 255};
    case kSplashBlue: return {0, 0, 255, 255};
    default: return kOpaqueWhite;
    }
}

// Alpha is held at 1 or more, so a negative value never reaches the byte, even for a particle
// about to go.
void setAlphaOrDelete(Instance* pool, Particle& particle, int alpha) {
    particle.rgba.alpha = toByte(alpha < 2 ? 1 : alpha);
    if (alpha < 2) delete_particle(pool, particle);
}

void deleteIfEmpty(Instance* pool) {
    if (pool->numParticles == 0) del_inst(pool);
}

}  // namespace

void bouncePartCode(Instance* pool) {
    for (Particle& particle : liveParticles(pool)) {
        particle.state |= kParticleChanged;
        particle.pos += effectWork<DriftingParticle>(particle).motion;
        fadesOut(particle, 6);
        if (particle.rgba.alpha == 0) delete_particle(pool, particle);
    }
    // Done after the loop, which still needs the pool.
    deleteIfEmpty(pool);
}

void randPartMoveCode(Instance* pool) {
    for (Particle& particle : liveParticles(pool)) {
        const auto& drift = effectWork<DriftingParticle>(particle);
        particle.state |= kParticleChanged;
        // New random factors every frame make the path jitter. The height factor does not change
        // sign, so a particle keeps rising or keeps falling.
        particle.pos += scaled(drift.motion, {randOnePMNew(), randOneNew(), randOnePMNew()});
        // A fade of 60 costs 2 alpha a frame, and a fade of 0 still costs 1; the sign does not
        // matter.
        setAlphaOrDelete(pool, particle, toInt(particle.rgba.alpha - (1.0f + std::fabs(drift.fade) / 60.0f)));
    }
    deleteIfEmpty(pool);
}

void dispersePartCode(Instance* pool) {
    for (Particle& particle : liveParticles(pool)) {
        RwV3d& velocity = effectWork<DriftingParticle>(particle).motion;
        particle.state |= kParticleChanged;
        particle.pos += velocity;
        // Speed grows by 2.5% a frame, so the particles spread ever faster while they dim.
        velocity *= 1.025f;
        setAlphaOrDelete(pool, particle, particle.rgba.alpha - 1);
    }
    deleteIfEmpty(pool);
}

void rainSplashCode(Instance* pool) {
    for (Particle& particle : liveParticles(pool)) {
        particle.state |= kParticleChanged;
        // Deletes only below 0: a particle at alpha 4 drops to 0, stays for one frame and goes on
        // the next. The pool itself stays when empty.
        if (fadesOut(particle, 4)) delete_particle(pool, particle);
    }
}

void setupRandPartDirec(Instance* pool, int brightness, float spread) {
    const auto dimmed = [brightness](int channel) { return toByte(channel * brightness / 255); };
    const RwRGBA tint{dimmed(pool->tint.red), dimmed(pool->tint.green), dimmed(pool->tint.blue), 0};
    for (Particle& particle : liveParticles(pool)) {
        particle.state |= kParticleChanged;
        // A brightness of 0 keeps each particle's own colour. Otherwise the pool's tint is scaled:
        // a channel of 200 at brightness 128 becomes 100. Alpha starts between 224 and 255.
        particle.rgba = withAlpha(brightness != 0 ? tint : particle.rgba, 255 - (randInt() & 31));
        effectWork<DriftingParticle>(particle).motion = randVectorPM() * spread;
    }
}

void splashPartCode(const RwV3d& position, int count, RwTexture* texture, int colourCode) {
    Instance* pool = instanceAt(init_particle_inst(position, bouncePartCode, fastsprites_drawcode, count));
    if (!pool) return;
    for (int i = 0; i < count; ++i) {
        // The pool was made for `count` particles, so it has room for each of these.
        Particle* sprite = addSprite(pool, position, kSplashSize * randOneNew(), texture, splashColour(colourCode, i));
        effectWork<DriftingParticle>(*sprite).motion = randVectorPM() * kSplashSpeed;
    }
}
