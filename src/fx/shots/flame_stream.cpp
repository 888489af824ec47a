/*
 * Streams flames from a bone or an instance for as long as its owner is there, and burns the hero.
 * create_flamer stores the settings and the switch; flamerCode then follows the mouth and, while
 * it is visible and switched on, roars and emits a sprite a frame. Flames already out go on
 * through moveFlame whether the stream is on or off, and end by fading. silence stops both
 * channels and doubles as the destroyCode.
 */
#include "fx/shots/flame_stream.h"

#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "fx/shots/fireball.h"
#include "hero/hero.h"
#include "script/generic/bone_space.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"

namespace {

// The alpha of 0 is a blank that withFlameAlpha fills in.
constexpr RwRGBA kColour{150, 150, 100, 0};
constexpr float kHearingRange = 4.0f;
constexpr float kRise = 0.0004f;
constexpr float kSizePerBurnRange = 5.5f;

struct Flamer {
    float size = 0.0f;
    float growth = 0.0f;
    float speed = 0.0f;
    InstanceRef owner;
    int ownerEntry = kNoType;
    RwFrame* handFrame = nullptr;  // these two are the owner's
    // Read again in later frames, so the word must outlive the flamer.
    const std::uint32_t* switchWord = nullptr;
    std::uint32_t switchMask = 0;
    int texture = 0;
    int secondSound = kNoChannel;

    // No word or no mask means on for good. With a mask of 6, a word of 4 is on and a word of 1 is
    // off.
    bool isOn() const { return !switchWord || switchMask == 0 || (*switchWord & switchMask) != 0; }
};

struct Flame {
    RwV3d velocity;
    float spin;
};

// Its position is the mouth, and its `at` the direction.
RwMatrix mouthOf(const Flamer& flamer) {
    const Instance* owner = flamer.owner;
    if (owner->kind != InstanceKind::Code && flamer.handFrame) return boneMatrix(owner, flamer.handFrame);
    RwMatrix mouth = owner->frame ? owner->frame->matrix : RwMatrix{};
    mouth.pos = owner->pos;
    return mouth;
}

void silence(Instance* self) {
    stopChannel(self->sound3d);
    stopChannel(record<Flamer>(self).secondSound);
}

void keepSounding(int& channel, int sound, const RwV3d& position) {
    // `channel` is a reference, so the new channel is kept for the next frame and not opened
    // again.
    if (channel == kNoChannel) channel = create3dSound(sounds[sound], 1.0f, 1.5f);
    update3dSound(channel, position);
}

void roar(Instance* self, Flamer& flamer) {
    if (cinematic >= 0.0f || self->camDist > kHearingRange) return silence(self);
    keepSounding(self->sound3d, kSoundDragonHeadFire, self->pos);
    keepSounding(flamer.secondSound, kSoundFlameThrower, self->pos);
}

void emit(Instance* self, const Flamer& flamer, const RwV3d& direction, RwRGBA colour) {
    const RwV3d start = self->pos + randVectorPM() * flamer.size / 32.0f;
    Particle* sprite = addSprite(self, start, flamer.size, spriteAt(flamer.texture), colour);
    if (!sprite) return;
    auto& flame = effectWork<Flame>(*sprite);
    flame.velocity = direction * flamer.speed + randVectorPM() * flamer.speed / 12.0f;
    sprite->angle = 359.0f * randOneNew();
    flame.spin = 10.0f * randOnePMNew();
}

// Up, and a quarter turn to one side: the flames part round the hero.
void swerve(RwV3d& velocity, float speed) {
    const float rise = speed * randOneNew();
    // A flame going along x, (1, 0), turns to z: (0, 1) or (0, -1). The horizontal speed stays;
    // the old vertical one is replaced.
    velocity = randOneNew() <= 0.5f ? RwV3d{-velocity.z, rise, velocity.x} : RwV3d{velocity.z, rise, -velocity.x};
}

void moveFlame(Instance* self, const Flamer& flamer, Particle& sprite) {
    auto& flame = effectWork<Flame>(sprite);
    sprite.size *= flamer.growth;
    sprite.angle += flame.spin;
    sprite.state |= kParticleChanged;
    sprite.pos += randVectorPM() * 0.001f + flame.velocity;
    flame.velocity.y += kRise;
    // The reach grows with the flame: a sprite of size 0.55 burns within 0.1. The swerve shows
    // from the next step, as this one is already made.
    if (dorrelInst && RwV3dDistance(sprite.pos, dorrelInst->pos) < sprite.size / kSizePerBurnRange) {
        dorrelInst->hitLink = self;
        swerve(flame.velocity, flamer.speed);
    }
    if (fadesOut(sprite, toInt(4.0f * randOneNew() + 4.0f))) delete_particle(self, sprite);
}

}  // namespace

int create_flamer(Instance* owner, RwFrame* hand, int capacity, const std::uint32_t* switchWord,
                  std::uint32_t switchMask, int texture, float speed, float size, float growth) {
    randOneNew();  // unused, but recorded demos count on the draw
    Instance* self = instanceAt(init_particle_inst(owner->pos, flamerCode, particles_ST_drawcode, capacity));
    if (!self) return kNoSlot;
    self->radius = 60.0f * speed;
    self->destroyCode = silence;
    RwFrame* mouth = hand ? hand : owner->frame;
    // In the order of Flamer's fields; secondSound is left out and starts as kNoChannel.
    record<Flamer>(self) = {size, growth, speed, owner, owner->tocIndex, mouth, switchWord, switchMask, texture};
    return self->index;
}

void flamerCode(Instance* self) {
    auto& flamer = record<Flamer>(self);
    // Drawn ahead of the tests, so it takes its draw even when no flame comes out.
    const RwRGBA colour = withFlameAlpha(kColour);
    // An owner whose tocIndex has changed since create_flamer counts as gone.
    if (!flamer.owner || flamer.owner->tocIndex != flamer.ownerEntry) return del_inst(self);

    const RwMatrix mouth = mouthOf(flamer);
    self->pos = mouth.pos;
    if (self->visible && flamer.isOn()) {
        roar(self, flamer);
        emit(self, flamer, unit(mouth.at), colour);
    } else if (self->visible) {
        silence(self);
    }
    for (Particle& sprite : liveParticles(self)) moveFlame(self, flamer, sprite);
}
