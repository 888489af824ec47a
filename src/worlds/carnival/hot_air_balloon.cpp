/*
 * Hangs a cannon from a balloon as a chain of three objects: balloon, base and gun. The lower two
 * hold a reference to their carrier and copy its position, and its alpha too once that drops below
 * opaque, so a dying balloon fades the whole chain. The base turns level towards the hero, while
 * the gun also tilts and fires. A hit swaps the balloon's code for the dying one, which sinks it,
 * sets the level flag and deletes it.
 */
#include "worlds/carnival/hot_air_balloon.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/shots/enemy_bullet.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"
#include "world/banks/sprite_ids.h"
#include "world/collision/lines.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/cannon_bullet.h"
#include "worlds/carnival/mini_games.h"
#include "worlds/carnival/parts.h"

namespace {

constexpr int kOpaque = 255;
constexpr float kSinkSpeed = 0.005f;
constexpr int kReloadFrames = 200;
constexpr float kFireChance = 0.01f;

struct BalloonCannonBase {
    InstanceRef balloon;
};

struct BalloonCannonGun {
    InstanceRef base;
    int fireCooldown = 0;
};

void playBang(const RwV3d& position, SoundId id, int frames, float fadeOff) {
    // The pitch varies by up to 400 either way, so repeated bangs don't sound alike.
    const int pitch = naturalPitch(kBankSounds, id) + toInt(800.0f * randOneNew() - 400.0f);
    init_SoundPitch(kBankSounds, position, id, frames, pitch, 4.0f, fadeOff);
}

Instance* hangUnder(const Instance* carrier, std::string_view typeName) {
    Instance* part = createPart(typeName, carrier->pos, carrier->scale, anglesOf(carrier));
    if (!part) return nullptr;
    part->alpha = kOpaque;
    posRotObjectScale(part);
    return part;
}

void fadeTo(Instance* self, int alpha) {
    self->alpha = alpha;
    self->renderMode = RenderMode::Blended;
    if (self->atomic) self->atomic->flags &= ~kAtomicRender;
}

void follow(Instance* self, const Instance* carrier) {
    if (!carrier) return;
    self->pos = carrier->pos;
    if (carrier->alpha < kOpaque) fadeTo(self, carrier->alpha);
}

// With the hero straight above or below there is no way to face, and it only moves.
void face(Instance* self, const RwV3d& at) {
    RwMatrix& matrix = self->frame->matrix;
    if (!RwV3dZeroLength(horizontal(at))) {
        // The right vector lies level and square to the direction: (0, 0, 1) gives (1, 0, 0). The
        // scale has to be multiplied in again because the matrix is built anew, and the position
        // is filled in below.
        matrix = scaleMatrix(self->scale) * RwMatrixOrthoNormalize({{at.z, 0.0f, -at.x}, kAxisY, at, {}});
    }
    matrix.pos = self->pos;
}

void burstSomewhere(const Instance* self) {
    const RwV3d point = self->pos + RwV3d{randOneNew() - 0.5f, randOneNew(), randOneNew() - 0.5f} * self->radius;
    if (randInt() & 1) {
        createExplosionCloud(point, 16, 0.04f);
        playBang(point, kSoundCannonFire, 118, 5.0f);
    } else {
        createSpriteBlast(point, 255, 12, kDefaultFlash, 0.2f, 1.05f, 0.07f);
        playBang(point, kSoundBurst, 82, 5.0f);
    }
}

void fire(const Instance* self, const RwV3d& at) {
    RwMatrix muzzle = self->frame->matrix;
    muzzle.pos = self->pos + at * 0.05f;
    createFastSmokeBlast(muzzle, 20, 0.003f, 0.02f, 0.08f);
    RwV3d start = muzzle.pos;
    createBlurBullet(kSpriteGreyBall, {255, 0, 0, 255}, start, at, 15, 50, 0.02f, 0.1f, 0.06f, 6.0f);
    playBang(muzzle.pos, kSoundCannonFire, 118, 2.5f);
}

}  // namespace

void hABalloon_instSetup(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->code = hABalloon_code;
    self->alpha = kOpaque;
    setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
    if (isQuestDone(kQuestCannon)) {
        // With the quest won, the balloon deletes itself the first time its code runs, and no
        // cannon is hung under it.
        self->code = del_inst;
    } else if (Instance* base = hangUnder(self, "hABCannonBase")) {
        record<BalloonCannonBase>(base).balloon = self;
    }
    lightMeOn(self);
}

void hABalloon_code(Instance* self) {
    if (Instance* attacker = self->hitLink) {
        if (attacker->code == lvl06_cirCannon_blurBulletCode) {
            record<CannonBullet>(attacker).target = {};
            globalTomAnim_playLabel("fire_cannon");
        }
        self->hitLink = nullptr;
        self->code = hABalloon_code_dying;
        // He is still opaque here, but already switched to blended drawing, ready for the
        // countdown of alpha.
        fadeTo(self, kOpaque);
    }
    objB_calc(self);
}

void hABalloon_code_dying(Instance* self) {
    createExplosionCloud(self->pos, 16, 0.04f);
    if ((randInt() & 3) == 0) burstSomewhere(self);
    self->pos.y -= kSinkSpeed;
    // Alpha loses 1 a frame from 255, so the fall lasts 255 frames and covers about 1.3 units. The
    // flag is set at the end of it, not at the hit.
    if (--self->alpha >= 1) return posRotObjectScale(self);
    g_lvl06_flags |= kLvl06BalloonDown;
    del_inst(self);
}

void hABCannon_instSetup(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->alpha = kOpaque;
    self->code = hABCannonBase_code;
    if (Instance* gun = hangUnder(self, "hABCannonGun")) record<BalloonCannonGun>(gun) = {.base = self};
}

void hABCannonBase_code(Instance* self) {
    // The gun goes below 10, the base below 5 and the balloon at 0, so a part is gone before the
    // carrier it copies from.
    if (self->alpha < 5) return del_inst(self);
    follow(self, record<BalloonCannonBase>(self).balloon);
    if (dorrelInst) face(self, unit(horizontal(dorrelInst->pos - self->pos)));
}

void hABCannonGun_instSetup(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->alpha = kOpaque;
    self->code = hABCannonGun_code;
}

void hABCannonGun_code(Instance* self) {
    if (self->alpha < 10) return del_inst(self);
    auto& gun = record<BalloonCannonGun>(self);
    follow(self, gun.base);
    if (!dorrelInst) return;
    const RwV3d at = unit(dorrelInst->pos - self->pos);
    // This comes after follow, because face writes the new position into the matrix.
    face(self, at);

    if (gun.fireCooldown > 0) --gun.fireCooldown;
    // Once reloaded, the gun has a chance of 1 in 100 each frame, so its tries are about 300
    // frames apart on average.
    if (isHeroInMiniGame() || cinematic >= 0.0f || gun.fireCooldown != 0 || !(randOneNew() < kFireChance)) return;
    // The reload starts before the line to the hero is tested, so a blocked shot costs the full
    // 200 frames as well.
    gun.fireCooldown = kReloadFrames;
    if (!line_check(dorrelInst->pos, self->pos)) fire(self, at);
}
