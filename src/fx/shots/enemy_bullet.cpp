/*
 * Flies a streak of sprites in a straight line whose end is worked out at the start:
 * createBlurBullet probes the line ahead and stores the object met and the frames to get there.
 * blurBulletCode then moves the streak, hurts a hero it touches and counts the fuse and the
 * lifetime down. A spent fuse leads to split, which fires two new bullets through
 * createBlurBullet; arrival, fading or, for a proximity bullet, closeness to the hero leads to
 * endFlight.
 */
#include "fx/shots/enemy_bullet.h"

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/draw/sprites.h"
#include "fx/effect_steps.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/blow_up.h"
#include "script/generic/bone_space.h"
#include "world/banks/sound_ids.h"
#include "world/collision/lines.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kRange = 100.0f;
constexpr int kShortestPlainFuse = 20;
constexpr int kFragmentFuse = 9;
constexpr int kSpentAlpha = 128;
constexpr float kSplitHurtRange = 0.25f;
constexpr float kProximityRange = 0.4f;
constexpr float kWhizRange = 0.306f;
constexpr int kToughestBreakable = 5;

struct StreakSprite {
    RwV3d velocity;
};

// True in the frame in which the head has faded.
bool moveStreak(std::span<Particle> streak) {
    std::uint8_t& headAlpha = streak.front().rgba.alpha;
    dragStreak(streak);
    // A head at 128 drops to 127, is set to 0 and reports the fade. At 0 the first test stops it,
    // as a further decrement would wrap the byte to 255.
    if (headAlpha == 0 || --headAlpha >= kSpentAlpha) return false;
    headAlpha = 0;
    return true;
}

void hurtHeroWithin(Instance* self, float heroDistance, float range) {
    // Without a hero the distance is INFINITY, so the first test fails and dorrelInst is not
    // dereferenced.
    if (heroDistance < range && !(dorrelInst->flags & kHeroFlagScaring)) dorrelInst->hitLink = self;
}

void startFlyBySound(Instance* self, const BlurBullet& bullet, float heroDistance) {
    if (bullet.sprite == kSpriteSpectreShot) {
        self->sound3d = create3dSound(sounds[kSoundOrbLoop], 0.8f, 0.35f);
    } else if (bullet.sprite == kSpriteGreyBall && level == kShipLevel && dorrelPuzzles.shipStage >= 1 &&
               heroDistance < kWhizRange && randOneNew() < 0.05f) {
        // Tried again in each frame without a channel, so a ball in range has about one chance in
        // twenty per frame.
        self->sound3d = create3dSound(sounds[kSoundCannonballWhiz], 1.0f, 0.8f);
    }
}

void playBurstSound(const RwV3d& position) {
    const int pitch = naturalPitch(kBankSounds, kSoundBurst) + toInt(800.0f * randOneNew() - 400.0f);
    init_SoundPitch(kBankSounds, position, kSoundBurst, 41, pitch, 5.0f, 100.0f);
}

// The fragments of a plain shell split once more; those of a proximity bullet do not.
void split(Instance* self, const BlurBullet& bullet, float heroDistance) {
    // A copy, because createBlurBullet moves `start` on by a frame of the fragment's flight; the
    // second fragment sets out from there.
    RwV3d start = self->particles[0].pos;
    const RwV3d velocity = effectWork<StreakSprite>(self->particles[0]).velocity;
    const float scatter = 0.35f * (RwV3dLength(velocity) / 3.0f);
    if (!bullet.proximity) playBurstSound(start);
    createSpriteBlast(start, 255, 10, kSpriteFlash, 0.03f, 1.0f, 0.025f);
    hurtHeroWithin(self, heroDistance, kSplitHurtRange);

    for (const int fragment : {1, 2}) {
        const RwRGBA colour{toByte(127 + randInt() % 128), toByte(127 + randInt() % 128), 0, 255};
        const RwV3d direction = unit(velocity + randVectorPM() * scatter);
        // A plain shell gives 9 and 18, both under 20, so its fragments are proximity bullets with
        // a fuse. When they split, theirs get -1: no fuse, but still proximity, and the chain
        // ends.
        const int fuse = bullet.proximity ? kProximityFuse : kFragmentFuse * fragment;
        createBlurBullet(kSpriteGreyBall, colour, start, direction, 4, fuse, 0.0f, 0.025f, 0.025f, 3.0f);
    }
    del_inst(self);
}

// What lay in its way is struck even if the bullet has not come that far.
void endFlight(Instance* self, const BlurBullet& bullet, float heroDistance) {
    if (bullet.hitObject) strikeObject(self, bullet.hitObject);
    if (bullet.proximity && self->visible) {
        const RwV3d& head = self->particles[0].pos;
        createSpriteBlast(head, 255, 17, kSpriteFlash, 0.05f, 1.0f, 0.125f);
        createExplosionCloud(head, 4, 0.08f);
        playBurstSound(self->pos);
        hurtHeroWithin(self, heroDistance, kProximityRange);
    }
    del_inst(self);
}

void addStreak(Instance* self, RwRGBA colour, const RwV3d& head, const RwV3d& velocity, float size, float streak) {
    RwTexture* texture = spriteAt(record<BlurBullet>(self).sprite);
    for (int i = 0; i < self->maxParticles; ++i) {
        const auto alpha = static_cast<float>(255 - randInt() % 32);
        // With 4 sprites and a `streak` of 3, they lie 0, 0.75, 1.5 and 2.25 frames of flight
        // behind the head, and fade in the same proportion.
        const float behind = static_cast<float>(i) / static_cast<float>(self->maxParticles);
        Particle* sprite = addSprite(self, head - velocity * (behind * streak), size, texture,
                                     withAlpha(colour, toInt(alpha - alpha * behind)));
        effectWork<StreakSprite>(*sprite).velocity = velocity;
    }
}

}  // namespace

void dragStreak(std::span<Particle> streak) {
    const int headAlpha = streak.front().rgba.alpha;
    const int count = static_cast<int>(streak.size());
    // For a head at 200 and 4 sprites the tail gets 75, 50 and 25. Multiplying first keeps the
    // integer divisions from losing the fraction.
    for (int i = 1; i < count; ++i) streak[i].rgba.alpha = toByte(headAlpha * (count - i) / count / 2);
    for (Particle& sprite : streak) sprite.pos += effectWork<StreakSprite>(sprite).velocity;
}

void strikeObject(Instance* self, Instance* object) {
    if (object->numPieces == 0) {
        // Its code runs here and now, before endFlight deletes the bullet that hitLink names.
        object->hitLink = self;
        if (object->code) object->code(object);
    } else if (object->numPieces <= kToughestBreakable) {
        object->code = genObjectBlowUp;
    }
}

int createBlurBullet(int sprite, RwRGBA colour, RwV3d& start, const RwV3d& direction, int count, int fuse, float spread,
                     float speed, float size, float streak) {
    const RwV3d heading = unit(direction);
    RwV3d end = start + heading * kRange;
    Instance* hitObject = nullptr;
    line_collideReturnObject(hitObject, start, end);

    Instance* self = instanceAt(init_particle_inst(start, blurBulletCode, fastsprites_drawcode, count));
    if (!self) return kNoSlot;
    self->destBlend = RwBlendFunction::InvSrcAlpha;
    self->radius = 0.3f;
    // A fuse of 40 is kept and gives no proximity; 9 is kept and does; -1 becomes 0, which never
    // splits, but still gives proximity; 0 gives neither. A flight of 8 at speed 0.5 takes 16
    // frames, and one is taken off for the step that `start` makes below.
    record<BlurBullet>(self) = {.fuse = fuse > 0 ? fuse : 0,
                                .lifetime = toInt(divideOrZero(RwV3dDistance(start, end), speed) - 1.0f),
                                .hitObject = hitObject,
                                .sprite = sprite,
                                .proximity = fuse != kNoFuse && fuse < kShortestPlainFuse};

    // The scatter grows with the speed, so `spread` sets an angle. The lifetime was measured along
    // the straight heading and does not follow it.
    const RwV3d velocity = heading * speed + randVectorPM() * (spread * speed);
    start += velocity;
    addStreak(self, colour, start, velocity, size, streak);
    return self->index;
}

void blurBulletCode(Instance* self) {
    if (self->numParticles == 0) return del_inst(self);
    auto& bullet = record<BlurBullet>(self);
    const bool faded = moveStreak(liveParticles(self));

    const RwV3d& head = self->particles[0].pos;
    const float heroDistance = dorrelInst ? RwV3dDistance(head, dorrelInst->pos) : INFINITY;
    hurtHeroWithin(self, heroDistance, kHeroCollisionRadius);
    if (self->sound3d == kNoChannel) startFlyBySound(self, bullet, heroDistance);
    update3dSound(self->sound3d, head);

    // A fuse that runs out wins over arrival in the same frame: the bullet splits, and what lay
    // ahead is not struck.
    if (bullet.fuse != 0 && --bullet.fuse == 0) return split(self, bullet, heroDistance);
    // One fired point-blank starts below 1, never meets 0, and flies on through the wall until it fades.
    const bool arrived = --bullet.lifetime == 0;
    if (arrived || faded || (bullet.proximity && heroDistance < kProximityRange)) endFlight(self, bullet, heroDistance);
}

void createBuckShot(int sprite, Instance* shooter, RwFrame* bone, int count, int particles, RwRGBA colour,
                    float smokeSize, float speed) {
    RwV3d start = bonePoint(shooter, bone);
    if (smokeSize != 0.0f) createExplosionCloud(start, 9, smokeSize);
    const RwV3d aim = dorrelInst ? dorrelInst->pos - start : shooter->frame->matrix.at;
    for (int i = 0; i < count; ++i) {
        // Each bullet made moves `start` on by one step, so they leave one ahead of the other,
        // round the same `aim`.
        createBlurBullet(sprite, colour, start, aim, particles, kNoFuse, 0.06f, 0.035f * speed, 0.025f, 3.0f);
    }
}
