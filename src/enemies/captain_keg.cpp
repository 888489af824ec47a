/*
 * Takes a keg from the captain's hand through its flight to an explosion, or back to him. While
 * held it follows his hand and fades in; fireCarryKeg then aims it and hands over to
 * carryKegLaunchCode, which flies it and tests for walls, the hero, the captain and the hero's
 * weapons. The record keeps the owner, who stays the captain, apart from the thrower, who changes
 * when the hero rams the keg back. Several steps can delete the keg, so the code checks that it is
 * alive before going on.
 */
#include "enemies/captain_keg.h"

#include "enemies/pirate_captain.h"
#include "frame/random.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_debris.h"
#include "fx/particle_motions.h"
#include "hero/clips.h"
#include "hero/hero.h"
#include "platform/engine/bounds.h"
#include "script/generic/appearance.h"
#include "script/generic/blow_up.h"
#include "script/generic/bone_space.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/collision/lines.h"
#include "world/level.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kThrowSpeed = 0.05f;
constexpr float kReturnSpeed = 0.075f;
constexpr float kInaccuracy = 0.05f;
constexpr float kFlightFrames = 600.0f;
// Compared with a squared distance, so the reach itself is about 0.19.
constexpr float kReachSquared = 0.0375f;
constexpr float kSpinDegrees = 3.0f;

void show(Instance* self) {
    self->scale = uniform(3.0f);
    self->renderMode = RenderMode::Blended;
    posRotObjectScale(self);
}

// Both ways, the lead is the hero's own last move.
RwV3d launch(Instance* self, CaptainKeg& keg, const RwV3d& target, float speed) {
    const RwV3d way = target - self->pos;
    // Distance over speed is the flight time in frames. A target 2 units away at 0.05 a frame
    // takes 40, so a hero moving at 0.01 is led by 0.4.
    const RwV3d aim = unit(way + dorrelInst->vel * (RwV3dLength(way) / speed));
    keg.velocity = aim * speed;
    keg.gravity = 0.0f;
    // The return launch passes here too, so a keg that is rammed back gets a full flight again.
    keg.life = kFlightFrames;
    return aim;
}

void explode(Instance* self) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundCannonExplosion, kPositional, 118, 2.0f, 20.0f);
    createExplosionCloud(self->pos, 8, 0.045f);
    createSpriteDebris(self->pos, sprites[kSpriteWoodChunk1], 2, 6, false, 0.1f, 0.02f, 10.0f);
    del_inst(self);
}

void explodeAndReplace(Instance* self, const CaptainKeg& keg) {
    explode(self);
    rearmPirateCaptain(keg.owner);
}

bool reaches(const Instance* self, const CaptainKeg& keg, const Instance* other) {
    // Leaving out the thrower keeps the keg from going off against the captain as it leaves his
    // hand. After a return the hero is the one left out and the captain can be hit.
    return keg.thrower != other && distanceSquared(self->pos, other->pos) < kReachSquared;
}

void meetHero(Instance* self, CaptainKeg& keg) {
    if (dorrelInst->clip != kHeroClipComet) {
        dorrelInst->hitLink = self;
        explodeAndReplace(self, keg);
        return;
    }
    init_SoundFXCount(kBankSounds, self->pos, kSoundKegHit, kPositional, 42, 2.0f, 3.0f);
    keg.sparkleCount = 10;
    // Without this change the keg, still within reach of the hero, would meet him again in the
    // next frame.
    keg.thrower = dorrelInst;
    launch(self, keg, keg.owner->pos, kReturnSpeed);
}

void meetCaptain(Instance* self, const CaptainKeg& keg) {
    keg.owner->hitLink = self;
    explode(self);
    hurtPirateCaptain(keg.owner);
    rearmPirateCaptain(keg.owner);
}

void fly(Instance* self, CaptainKeg& keg) {
    if (bounce_sphere(self->pos, keg.velocity, 0.04f, 0.7f)) {
        keg.velocity = {};
        return explodeAndReplace(self, keg);
    }
    if (reaches(self, keg, dorrelInst)) meetHero(self, keg);
    // meetHero either blew the keg up or sent it back. A returned keg goes on below with its new
    // velocity in the same frame.
    if (!isAlive(self)) return;
    if (reaches(self, keg, keg.owner)) return meetCaptain(self, keg);

    // Applied after the keg's own turn and scale, so the velocity counts in world axes and is not
    // bent by the spin.
    RwFrameTranslate(self->frame, keg.velocity, RwCombine::PostConcat);
    self->pos = self->frame->matrix.pos;
    keg.life -= 1.0f;
    if (keg.life < 0.0f || !RwBBoxContainsPoint(worldBbox, self->pos)) return del_inst(self);

    // A keg thrown before it has finished fading in becomes opaque at once.
    self->alpha = 255;
    self->angX += kSpinDegrees;
    self->angY += kSpinDegrees;
    self->angZ += kSpinDegrees;
    show(self);
}

}  // namespace

Instance* createCaptainKeg(Instance* captain) {
    const int model = g_objTOC_findIndexForName("carrykeg");
    if (model == kNoType) return nullptr;
    Instance* self = instanceAt(init_inst(captain->pos, model, InstanceKind::Model, throwKegCode));
    if (!self) return nullptr;

    auto& keg = record<CaptainKeg>(self);
    keg.thrower = keg.owner = captain;
    setAtomicFlags(self, 0);
    self->tint = {255, 255, 255, 0};
    // throwKegCode adds one per frame, so a new keg takes 254 frames to reach 255.
    self->alpha = 1;
    return self;
}

void throwKegCode(Instance* self) {
    const Instance* captain = record<CaptainKeg>(self).owner;
    if (!captain) return del_inst(self);

    self->pos = bonePoint(captain, findRecord<PirateCaptain>(captain)->handFrame);
    if (self->alpha < 255) ++self->alpha;
    show(self);
}

void fireCarryKeg(Instance* self) {
    const RwV3d astray = unit(randVectorPM());
    // The error shifts the target before launch works out the lead, so the lead is reckoned to the
    // shifted point.
    const RwV3d target = dorrelInst->pos + astray * (kInaccuracy * randOneNew());

    RwMatrix& matrix = self->frame->matrix;
    matrix.at = launch(self, record<CaptainKeg>(self), target, kThrowSpeed);
    matrix.right = unit({matrix.at.z, 0.0f, -matrix.at.x});
    matrix.up = cross(matrix.at, matrix.right);

    init_SoundFXCount(kBankSounds, self->pos, kSoundPirateToss, kPositional, 59, 3.5f, 3.0f);
    self->code = carryKegLaunchCode;
}

void carryKegLaunchCode(Instance* self) {
    auto& keg = record<CaptainKeg>(self);
    // fly reads the captain's position, so a keg that has lost him must go off before it gets that
    // far.
    if (!keg.owner) return explode(self);

    keg.velocity.y += keg.gravity;
    if (keg.velocity != RwV3d{}) {
        fly(self, keg);
    } else {
        keg.life -= 1.0f;
        if (keg.life <= 0.0f) fadeDelCode(self, 5);
    }
    if (!isAlive(self)) return;

    // Counting down from 10, the odd values 9, 7, 5, 3 and 1 each give a burst: five in all, on
    // every other frame.
    if (keg.sparkleCount > 0 && (--keg.sparkleCount & 1)) {
        splashPartCode(dorrelInst->pos, 20, sprites[kSpriteSparkle], kSplashMixed);
    }
    // Unlike a strike by the hero in his comet clip, a weapon hit of any kind destroys the keg,
    // and the captain is rearmed.
    if (hitByDorrelWeapons(self->pos, self, 0.1f) != 0) explodeAndReplace(self, keg);
}
