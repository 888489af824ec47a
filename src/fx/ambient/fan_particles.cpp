/*
 * Runs two particle effects that recycle a fixed set of particles instead of creating new ones.
 * Specks start on a fan's disc, are dragged along by a wind that weakens with distance, and return
 * to the disc when their life is over. Motes climb a ring round a generator, narrowing at the
 * waist, and restart at the bottom. Both look up their owner through a reference each frame,
 * before anything else, and delete themselves once it is empty.
 */
#include "fx/ambient/fan_particles.h"

#include <numbers>

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "platform/engine/frame.h"
#include "script/particles.h"

namespace {

constexpr float kFadeInFrames = 120.0f;
constexpr float kStoppedBelow = 0.3f;
constexpr float kTurbulence = 0.01f;

constexpr float kFunnelWaist = 0.6f;
constexpr float kFunnelLip = 0.04f;  // the height over which each end flares

struct FanStream {
    float lifeScale = 0.0f;
    float sizeScale = 0.0f;
    float fadeInFrames = kFadeInFrames;
    InstanceRef fanInst;
};

struct Speck {
    RwV3d velocity;
    float age;
    float life;
    float size;
};

struct Funnel {
    InstanceRef generatorInst;
    float ringRadius = 0.0f;
    float baseSize = 0.0f;
    float lifeScale = 0.0f;
};

// The angle is set once at creation and survives each restart, so a mote keeps climbing on the
// same side of the ring.
struct Mote {
    float angle;  // radians
    float age;
    float life;
    float brightness;
};

void releaseSpeck(Particle& particle, const FanStream& stream) {
    Instance* fan = stream.fanInst;
    const RwMatrix& axes = fan->frame->matrix;
    // A random direction times a random share of the radius, so specks crowd toward the middle of
    // the disc.
    RwV3d onDisc = unit({randOnePMNew(), randOnePMNew(), 0.0f});
    onDisc *= fan->radius * randOneNew();
    particle.pos = fan->pos + axes.right * onDisc.x + axes.up * onDisc.y;
    // The age is left out and so starts at zero. Life and size come out between half and all of
    // their scales.
    effectWork<Speck>(particle) = {
        .velocity = axes.at * (record<FanPower>(fan).fanSpeed / 250.0f) + RwV3dCreateRandPointInSph(kTurbulence),
        .life = 0.5f * stream.lifeScale * (1.0f + randOneNew()),
        .size = 0.5f * stream.sizeScale * (1.0f + randOneNew()),
    };
}

void blow(Particle& particle, const Instance* fan, float power) {
    auto& speck = effectWork<Speck>(particle);
    const RwV3d& axis = fan->frame->matrix.at;
    // The wind falls off with the distance along the axis: at power 25 it is 1.0 on the disc and
    // 25 / 275, about 0.09, one unit out. The divisor reaches zero 0.1 behind the disc, hence
    // divideOrZero.
    const float windSpeed = divideOrZero(power, 250.0f * dot(particle.pos - fan->pos, axis) + 25.0f);
    // The speck takes up only a fiftieth of the difference per frame, so it lags behind changes in
    // fan speed.
    speck.velocity += (axis * windSpeed - speck.velocity + RwV3dCreateRandPointInSph(kTurbulence)) * 0.02f;
    particle.pos += speck.velocity;
    speck.age += 1.0f;
}

void rollMote(Mote& mote, float lifeScale) {
    mote.age = 0.0f;
    // Between 0.5 and 1.5 times the scale. The motes all start together at the bottom, and these
    // unequal lives spread them out over the height.
    mote.life = 0.5f * lifeScale + lifeScale * randOneNew();
    mote.brightness = 0.8f * randOneNew() + 0.2f;
}

RwV3d onRing(const Mote& mote, float radius, float y) {
    return {radius * std::sin(mote.angle), y, radius * std::cos(mote.angle)};
}

// The factor is 1.0 at either end and eases to 0.6 over the lip: at height 0.02 it is 0.6 + 0.4 x
// (1 - sin(pi / 4)), about 0.72.
float funnelFlare(float height, float funnelHeight) {
    const float fromEnd = height < kFunnelLip ? height : funnelHeight - height;
    if (fromEnd >= kFunnelLip) return kFunnelWaist;
    return kFunnelWaist + 0.4f * (1.0f - std::sin(0.5f * std::numbers::pi_v<float> * fromEnd / kFunnelLip));
}

}  // namespace

int initBlowingParts(Instance* fan, int count, RwTexture* texture, float lifeScale, float sizeScale) {
    // The fan's frame gives the axes on which releaseSpeck places the specks.
    if (!fan->frame) return kNoSlot;
    Instance* specks = instanceAt(init_particle_inst(fan->pos, blowingParticleCode, fastsprites_drawcode, count));
    if (!specks) return kNoSlot;
    const auto& stream = record<FanStream>(specks) = {.lifeScale = lifeScale, .sizeScale = sizeScale, .fanInst = fan};
    specks->radius = 10.0f;
    for (int i = 0; i < count; ++i) {
        Particle& particle = specks->particles[add_particle(specks, fan->pos, 0.0f, 0.0f, texture, {255, 255, 255, 0})];
        releaseSpeck(particle, stream);
        particle.size = effectWork<Speck>(particle).size;
    }
    return specks->index;
}

void blowingParticleCode(Instance* specks) {
    auto& stream = record<FanStream>(specks);
    if (!stream.fanInst) return del_inst(specks);
    // Out of sight or range the specks stand still: they don't age, and the fade-in waits too.
    if (!specks->visible || specks->camDist > 20.0f) return;

    if (stream.fadeInFrames > 0.0f) stream.fadeInFrames -= 1.0f;
    const float fadeIn = 1.0f - stream.fadeInFrames / kFadeInFrames;
    const float power = record<FanPower>(stream.fanInst).fanSpeed;
    for (Particle& particle : liveParticles(specks)) {
        blow(particle, stream.fanInst, power);
        const auto& speck = effectWork<Speck>(particle);
        // The age is at least 1 after blow, so a life that passes this test can't be zero in the
        // division.
        if (speck.age <= speck.life) {
            particle.rgba.alpha = toByte(255.0f * (1.0f - speck.age / speck.life) * fadeIn);
        } else if (power < kStoppedBelow) {
            // The speck waits unseen, still moving and ageing, and is released once the fan is up
            // to speed again.
            particle.rgba.alpha = 0;
        } else {
            releaseSpeck(particle, stream);  // it keeps the size that it had
            particle.rgba.alpha = 255;
        }
    }
}

int initGeneratorFunnelParts(Instance* generator, RwTexture* texture, int count, int lifeFrames, RwRGBA colour,
                             float height, float size, float radius) {
    Instance* self =
        instanceAt(init_particle_inst(generator->pos, generatorFunnelParticleCode, fastsprites_drawcode, count));
    if (!self) return kNoSlot;
    const auto& funnel = record<Funnel>(self) = {generator, radius, size, static_cast<float>(lifeFrames)};
    // The shape lies on the generator, so a second funnel on the same one replaces the height and
    // width of both.
    record<FunnelShape>(generator) = {height, 1.0f};
    for (int i = 0; i < count; ++i) {
        Mote mote{.angle = kFullTurn * static_cast<float>(i) / static_cast<float>(count)};
        rollMote(mote, funnel.lifeScale);
        add_particle(self, self->pos + onRing(mote, radius, -0.5f * height), size, 0.0f, texture, colour);
        effectWork<Mote>(self->particles[i]) = mote;
    }
    return self->index;
}

void generatorFunnelParticleCode(Instance* self) {
    const auto& funnel = record<Funnel>(self);
    if (!funnel.generatorInst) return del_inst(self);
    if (!self->visible) return;

    const auto [height, width] = record<FunnelShape>(funnel.generatorInst);
    for (Particle& particle : liveParticles(self)) {
        auto& mote = effectWork<Mote>(particle);
        const float progress = divideOrZero(mote.age, mote.life);
        const float climbed = height * progress;
        const float radius = width * funnelFlare(climbed, height) * funnel.ringRadius;
        // Brightest halfway up and clear at both ends: a quarter of the way up, a mote of
        // brightness 0.8 gets 255 x 0.8 x 0.5 = 102.
        particle.rgba.alpha = toByte(255.0f * mote.brightness * (1.0f - 2.0f * std::fabs(progress - 0.5f)));
        particle.pos = self->pos + onRing(mote, radius, climbed - 0.5f * height);

        mote.age += 1.0f;
        if (mote.age <= mote.life) continue;
        rollMote(mote, funnel.lifeScale);
        particle.size = funnel.baseSize * randOneNew() + funnel.baseSize;
        // The flare is 1 at the bottom, so it is left out here.
        particle.pos = self->pos + onRing(mote, width * funnel.ringRadius, -0.5f * height);
    }
}
