/*
 * Runs a vent as two instances that refer to each other: the emitter holds the settings and an
 * on/off clock, and a pool of puffs reads them every step. setUpVent builds the pair, and the
 * script setters later alter the emitter's record. A puff goes from rising to fading to spent, and
 * is then sent out again from the emitter. Switching the vent off does not stop that cycle but
 * sends new puffs out of sight, so steam already in the air fades out in its own time.
 */
#include "fx/ambient/steam.h"

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frame/text.h"
#include "fx/draw/sprites.h"
#include "platform/engine/frame.h"
#include "script/generic/placement.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"
#include "worlds/factory/factory_state.h"

namespace {

constexpr int kPuffs = 75;
constexpr float kPeakAlpha = 50.0f;
constexpr float kSmallSize = 0.04f;
constexpr float kLargeSize = 0.16f;
constexpr RwV3d kOutOfSight = uniform(-99999.0f);

struct Vent {
    float onTime = 5.0f;  // seconds
    float offTime = 0.0f;
    float steamTimer = 0.0f;
    float puffSizeMin = kSmallSize;
    float puffSizeMax = kLargeSize;
    // Has to equal puffSizeMax - puffSizeMin, here 0.16 - 0.04, or a puff's size would jump when
    // it turns from rising to fading.
    float puffSizeRange = 0.12f;
    float puffSpeed = 0.0f;  // until the script gives one, new puffs stay at the vent
    float alphaRate = 4.0f;
    float alphaRate2 = 4.0f;
    InstanceRef steamInst;
    bool steamOn = false;
    int steamTexture = kSpriteSpark;
};

struct VentPuffs {
    InstanceRef emitter;
};

enum class PuffPhase { Rising, Fading, Spent };

struct Puff {
    RwV3d velocity;
    float alpha;
    PuffPhase phase;
};

// Returns the pool of puffs; null, with the object left as it was, when there is no room for it.
Instance* setUpVent(int index, SpriteId sprite) {
    Instance* emitter = instanceAt(index);
    if (!emitter) return nullptr;
    Instance* puffs = instanceAt(init_particle_inst(emitter->pos, steamSprayCode, fastsprites_drawcode, kPuffs));
    if (!puffs) return nullptr;

    emitter->code = steamSprayParentCode;
    // offTime starts at zero, so a vent that gets no settings from a script turns on at the first
    // step that leaves its timer above zero.
    record<Vent>(emitter) = {.steamTimer = 5.0f * randOneNew(), .steamInst = puffs, .steamTexture = sprite};
    record<VentPuffs>(puffs).emitter = emitter;
    for (int i = 0; i < kPuffs; ++i) {
        const RwRGBA colour{255, 255, 255, toByte(kPeakAlpha * randOneNew())};
        add_particle(puffs, puffs->pos, kSmallSize, 0.0f, sprites[sprite], colour);
        // Alpha is left at zero, so unless the caller fills it in, a puff is spent almost at once
        // and gets its real start from emit.
        effectWork<Puff>(puffs->particles[i]) = {.velocity = axesOf(emitter).at, .phase = PuffPhase::Fading};
    }
    puffs->radius = 0.5f * std::sqrt(0.0243f);
    return puffs;
}

void drift(Particle& particle, const Instance* emitter) {
    particle.pos += effectWork<Puff>(particle).velocity * 0.004f * emitter->scale.z;
}

void rise(Particle& particle, const Vent& vent) {
    auto& puff = effectWork<Puff>(particle);
    puff.alpha += vent.alphaRate * randOneNew();
    if (puff.alpha > kPeakAlpha) {
        puff.alpha = kPeakAlpha;
        puff.phase = PuffPhase::Fading;
    }
    // With the default sizes, alpha 25 of 50 gives 0.5 * 0.12 + 0.04 = 0.10, and the peak gives
    // 0.16.
    particle.size = puff.alpha / kPeakAlpha * vent.puffSizeRange + vent.puffSizeMin;
}

void fade(Particle& particle, const Vent& vent) {
    auto& puff = effectWork<Puff>(particle);
    puff.alpha -= vent.alphaRate * randOneNew();
    if (puff.alpha < 0.0f) {
        puff.alpha = 0.0f;
        puff.phase = PuffPhase::Spent;
    }
    // Takes over at the size where rise ended and goes on growing as alpha falls: with the
    // defaults, 0.16 at alpha 50 and 0.28 at alpha 0.
    particle.size = (1.0f - puff.alpha / kPeakAlpha) * vent.puffSizeRange + vent.puffSizeMax;
}

// A random offset of up to 0.1 * scale either way.
float jitter(float scale) { return 2.0f * scale * (0.1f * randOneNew() - 0.05f); }

// While the vent rests its puffs live on as ever, where nobody sees them.
void emit(Particle& particle, const Instance* emitter, const Vent& vent) {
    const RwMatrix axes = axesOf(emitter);
    const RwV3d sideways = axes.right * jitter(emitter->scale.x);
    const RwV3d upward = axes.up * jitter(emitter->scale.y);
    // The direction is made unit length after the jitter, so the spread never alters the speed,
    // which is puffSpeed for each puff. Alpha starts at a random whole number up to about half the
    // peak, so that puffs sent out together do not peak together.
    effectWork<Puff>(particle) = {unit(axes.at + sideways + upward) * vent.puffSpeed, std::trunc(25.0f * randOneNew()),
                                  PuffPhase::Rising};
    particle.pos = vent.steamOn ? emitter->pos : kOutOfSight;
    particle.size = 0.0f;
}

}  // namespace

void instSetup_steamSpray(int index) {
    Instance* puffs = setUpVent(index, kSpriteSpark);
    if (!puffs) return;
    // Fading starts from the alpha each puff was drawn with, up to 50, so the puffs run out at
    // different times instead of all at once.
    for (Particle& particle : liveParticles(puffs)) effectWork<Puff>(particle).alpha = particle.rgba.alpha;
    puffs->renderMode = RenderMode::Additive;
    puffs->destBlend = RwBlendFunction::None;
}

void instSetup_steamFire(int index) { setUpVent(index, kSpriteOrangeFlame); }

void steamSpray_setSteamSparyTexId(Instance* emitter, int texture) {
    if (auto* vent = findRecord<Vent>(emitter)) vent->steamTexture = texture;
}

void steamSpray_PropsSetup(Instance* emitter, bool on, float onTime, float offTime, float sizeMin, float sizeMax,
                           float speed, float alphaRate, float alphaRate2) {
    auto* vent = findRecord<Vent>(emitter);
    if (!vent) return;
    vent->steamOn = on;
    vent->alphaRate = alphaRate;
    vent->alphaRate2 = alphaRate2;
    vent->onTime = onTime;
    vent->offTime = offTime;
    // Starts at a random point of the current on or off spell, so that vents with the same times
    // do not pulse together.
    vent->steamTimer = (on ? onTime : offTime) * randOneNew();
    // The script's sizes are multiples of the defaults: sizeMin 2 and sizeMax 1 give 0.08 and
    // 0.16, and so a range of 0.08.
    vent->puffSizeMin = kSmallSize * sizeMin;
    vent->puffSizeMax = kLargeSize * sizeMax;
    vent->puffSizeRange = vent->puffSizeMax - vent->puffSizeMin;
    vent->puffSpeed = speed;
    if (!vent->steamInst) return;
    for (Particle& particle : liveParticles(vent->steamInst)) effectWork<Puff>(particle).velocity *= speed;
}

void steamSpary_alphaSetup(Instance* emitter, std::string_view blendName, float alphaRate, float alphaRate2) {
    auto* vent = findRecord<Vent>(emitter);
    if (!vent) return;
    vent->alphaRate = alphaRate;
    vent->alphaRate2 = alphaRate2;
    Instance* puffs = vent->steamInst;
    if (!puffs) return;
    puffs->renderMode = equalsIgnoringCase(blendName, "add")   ? RenderMode::Additive
                        : equalsIgnoringCase(blendName, "sub") ? RenderMode::Darkening
                                                               : RenderMode::Blended;
    puffs->destBlend = RwBlendFunction::None;  // so that the render mode decides
}

void steamSprayParentCode(Instance* emitter) {
    auto& vent = record<Vent>(emitter);
    vent.steamTimer += secondsPassed;
    // With onTime 5 and offTime 0 the vent blows for just over five seconds and then rests for a
    // single step, because the next step's time already exceeds zero.
    if (vent.steamTimer > (vent.steamOn ? vent.onTime : vent.offTime)) {
        vent.steamOn = !vent.steamOn;
        vent.steamTimer = 0.0f;
        if (vent.steamOn && vent.steamTexture == kSpriteSpark && level == kDynamoLevel) {
            init_SoundFXCount(kBankSounds, emitter->pos, kSoundSteam, kPositional, 75, 1.0f, 0.5f);
        }
    }
    // Comes last so that it overrides a switch to on made just above.
    if (level12_isPoweredDown()) vent.steamOn = false;
}

void steamSprayCode(Instance* puffs) {
    const Instance* emitter = record<VentPuffs>(puffs).emitter;
    // Without its emitter the pool has no settings to read, so it goes too.
    if (!emitter) return del_inst(puffs);

    // Not checked for null: the emitter must keep its Vent record for as long as the pool refers
    // to it.
    const Vent& vent = *findRecord<Vent>(emitter);
    RwTexture* texture = spriteAt(vent.steamTexture);
    for (Particle& particle : liveParticles(puffs)) {
        // Set again every step, so that a texture chosen by a script also reaches puffs already in
        // the air. A null one leaves them as they are.
        if (texture) particle.texture = texture;
        const auto& puff = effectWork<Puff>(particle);
        switch (puff.phase) {
        case PuffPhase::Rising: rise(particle, vent); break;
        case PuffPhase::Fading: fade(particle, vent); break;
        case PuffPhase::Spent: emit(particle, emitter, vent); break;
        }
        drift(particle, emitter);
        particle.rgba.alpha = toByte(puff.alpha);
    }
}
