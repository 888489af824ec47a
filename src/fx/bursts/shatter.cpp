/*
 * Breaks things into model pieces or falling sprites. The explodeAtomics creators fill a Shower,
 * which describes the whole burst, and throwPiece makes an instance with its own Piece record from
 * it. Each piece then runs by itself: atomicExplodeCode flies it until its bounces are used up,
 * and hands it to atomicFadeCode by replacing its `code`. explodeParticle makes a single pool
 * instead, whose sprites share one life count.
 */
#include "fx/bursts/shatter.h"

#include "frame/level_request.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"
#include "world/collision/lines.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kTranslucentAlpha = 120;
constexpr int kMaxRestFrames = 10;
constexpr float kRestitution = 0.5f;
constexpr float kHearingRange = 2.0f;
constexpr int kPieceFadeStep = 16;

constexpr float kSpriteFall = 0.0002f;
constexpr int kSpriteFadeStep = 8;

// The instance's alpha is also its life.
struct Piece {
    RwV3d velocity;
    float spin = 0.0f;
    float gravity = 0.0f;
    int restFrames = 0;  // in a row with a bounce
    int bouncesLeft = 0;
    bool soundArmed = false;
};

struct Shower {
    RwV3d centre;
    int model;
    int bounces;
    float radius;
    float outward;
    float up;
    float spin;
    float gravity;
    RwV3d push = {};
    float scale = 1.0f;
    int alpha = 255;
    bool audible = true;
};

struct SpriteBurst {
    int life = 0;
};

struct FallingSprite {
    RwV3d velocity;
};

void throwPiece(const Shower& shower) {
    const RwV3d start = shower.centre + RwV3dCreateRandPointInSph(shower.radius);
    Instance* self = instanceAt(init_inst(start, shower.model, InstanceKind::Model, atomicExplodeCode));
    if (!self) return;
    self->flags |= kFlagVisibilityTested;
    setAtomicFlags(self, 0);
    self->renderMode = RenderMode::Blended;
    self->alpha = shower.alpha;
    self->scale = uniform(shower.scale);
    recenter_object(self);

    // The offset from the centre gives both direction and strength, so a piece that starts farther
    // out tends to fly off faster. Its y is not used: the upward speed comes from `up`, plus the
    // push.
    const RwV3d away = (start - shower.centre) * shower.outward;
    auto& piece = record<Piece>(self);
    piece.velocity = RwV3d{away.x * randOneNew(), shower.up * randOneNew(), away.z * randOneNew()} + shower.push;
    piece.spin = shower.spin * randOneNew();
    piece.gravity = shower.gravity;
    piece.bouncesLeft = shower.bounces;
    piece.soundArmed = shower.audible;
    for (float* angle : {&self->angX, &self->angY, &self->angZ}) *angle = 360.0f * randOneNew();
    posRotObjectScale(self);
}

// Splits the count word into its flag and the number of pieces: 0x40000000 + 12 throws 12 pieces
// of alpha 120. Since a flying piece loses one alpha a frame, that also cuts its longest life from
// 255 frames to 120.
void throwPieces(Shower shower, int countWord) {
    if (countWord & kPiecesTranslucent) shower.alpha = kTranslucentAlpha;
    for (int i = 0; i < (countWord & ~kPiecesTranslucent); ++i) throwPiece(shower);
}

void landPiece(const Instance* self, Piece& piece) {
    if (self->camDist < kHearingRange && piece.soundArmed && level < kDragonsLevel) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundRockHit, kPositional, 79, 4.0f, 1.0f);
        // Disarmed only when the sound has been asked for, so a piece that first lands out of
        // hearing can still be heard on a later bounce.
        piece.soundArmed = false;
    }
    piece.spin *= 0.5f;
}

// False once its bounces are used up.
bool flyPiece(Instance* self, Piece& piece) {
    const bool bounced = bounce_sphere(self->pos, piece.velocity, self->radius * self->scale.x, kRestitution);
    // A frame without contact starts the count again. Only a piece with at least 11 bounces can
    // come to rest by this count: with 10, the eleventh contact ends its flight on the next line.
    piece.restFrames = bounced ? piece.restFrames + 1 : 0;
    // With 2 bounces the contacts leave 1, 0 and -1, so the third one ends the flight.
    if (bounced && --piece.bouncesLeft < 0) return false;

    piece.velocity.y -= piece.gravity;
    for (float* angle : {&self->angX, &self->angY, &self->angZ}) *angle += piece.spin;
    if (bounced) landPiece(self, piece);
    posRotObjectScale(self);
    return true;
}

}  // namespace

void explodeAtomics(const RwV3d& centre, int count, int model, int bounces, float radius, float outward, float up,
                    float spin, float gravity) {
    throwPieces({centre, model, bounces, radius, outward, up, spin, gravity}, count);
}

void explodeAtomicsMomentum(Instance* source, int count, int model, int bounces, float radius, float outward, float up,
                            float spin, float gravity) {
    throwPieces({source->pos, model, bounces, radius, outward, up, spin, gravity, source->vel}, count);
}

void explodeAtomicsPush(const RwV3d& centre, int count, int model, int bounces, const RwV3d& push, float radius,
                        float outward, float up, float spin, float gravity, float scale) {
    Shower shower{centre, model, bounces, radius, outward, up, spin, gravity, push, scale};
    shower.audible = false;
    // The count is a plain number here, so kPiecesTranslucent must not be added to it.
    for (int i = 0; i < count; ++i) throwPiece(shower);
}

void atomicExplodeCode(Instance* piece) {
    auto& flight = record<Piece>(piece);
    // After more than kMaxRestFrames contacts in a row flyPiece is no longer called: the piece
    // lies still, and only its alpha runs down.
    if (flight.restFrames <= kMaxRestFrames && !flyPiece(piece, flight)) {
        piece->code = atomicFadeCode;
        return;
    }
    if (--piece->alpha <= 0 || !piece->visible) del_inst(piece);
}

void atomicFadeCode(Instance* piece) {
    piece->alpha = clampTo(piece->alpha - kPieceFadeStep, 0, 255);
    // From 255 the alpha reaches 15 on the fifteenth frame, and the piece goes.
    if (piece->alpha < kPieceFadeStep) del_inst(piece);
}

int explodeParticle(const RwV3d& centre, int count, RwTexture* texture, int life, float size, float radius,
                    float speed) {
    Instance* self = instanceAt(init_particle_inst(centre, partExplodeCode, fastsprites_drawcode, count));
    if (!self) return kNoSlot;
    record<SpriteBurst>(self).life = life;
    for (int i = 0; i < count; ++i) {
        Particle* sprite = addSprite(self, centre + RwV3dCreateRandPointInSph(radius), size, texture, kOpaqueWhite);
        effectWork<FallingSprite>(*sprite).velocity = (sprite->pos - centre) * speed;
    }
    return self->index;
}

void partExplodeCode(Instance* self) {
    for (Particle& sprite : liveParticles(self)) {
        RwV3d& velocity = effectWork<FallingSprite>(sprite).velocity;
        sprite.pos += velocity;
        velocity.y -= kSpriteFall;
        sprite.state |= kParticleChanged;
        fadesOut(sprite, kSpriteFadeStep);
    }
    // The pool ends by this count, whatever alpha its sprites have reached. A life of 1 or less
    // gives a single frame.
    if (--record<SpriteBurst>(self).life < 1) del_inst(self);
}
