/*
 * Builds four breeds of dragon on one shared body. Each breed's entry point acts by phase: Load
 * brings in the clips, Setup fills the record, and other phases do nothing. Setup hides the
 * dragon, gives it a mouth frame, a head point with a power bar, body spheres and, for some
 * breeds, a flame stream, then leaves it to dragonCode. What makes a breed differ is held in its
 * Breed row.
 */
#include "enemies/common/walker.h"
#include "enemies/dragon/body_spheres.h"
#include "enemies/dragon/dragon.h"
#include "frontend/quest_progress.h"
#include "fx/shots/flame_stream.h"
#include "platform/engine/atomic.h"
#include "platform/engine/skeleton.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/power_bar.h"
#include "script/generic/weapon_hits.h"
#include "world/animation.h"
#include "world/banks/sprite_ids.h"

namespace {

constexpr int kNoFlame = -1;
constexpr RwRGBA kRedFlash{255, 0, 0, 0};
constexpr RwRGBA kGreenFlash{0, 255, 0, 0};

struct Breed {
    int hitPoints;
    int hurtValue;
    BreathKind breathKind;
    float turnRate;
    RwRGBA flash;
    int flameSprite;
};

// Turn rates are in degrees a frame: a half turn takes the white dragon 180 / 3 = 60 frames and
// the blue one 360.
constexpr Breed kGreen{6, kDamagePlainShot, BreathKind::Poison, 1.0f, kRedFlash, kNoFlame};
constexpr Breed kBlue{2, kDamageChargedShot, BreathKind::Bolt, 0.5f, kRedFlash, kNoFlame};
constexpr Breed kRed{4, kDamageIceShot, BreathKind::Fire, 1.0f, kGreenFlash, kSpriteFireball};
constexpr Breed kWhite{4, kDamageFireShot, BreathKind::Ice, 3.0f, kRedFlash, kSpriteIceBreath};

bool setUpAs(const Breed& breed, SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) dffSetup_dragon(index);
    if (phase != SetupPhase::Setup) return true;

    Instance* self = &inst[index];
    auto& dragon = record<Dragon>(self);
    // Set before instSetup_dragon, which hands the address of hitPoints to the power bar.
    dragon.hitPoints = breed.hitPoints;
    instSetup_dragon(index);
    dragon.breathKind = breed.breathKind;
    dragon.hurtValue = breed.hurtValue;
    dragon.turnRate = breed.turnRate;
    self->tint = breed.flash;
    // Needs the mouthFrame that instSetup_dragon attaches. The flamer is given a pointer to the
    // flags, so breath.cpp controls it through kDragonFlagBreathing alone. Green and blue have no
    // stream, as their cloud and bolt are made in releaseBreath.
    if (breed.flameSprite != kNoFlame) {
        create_flamer(self, dragon.mouthFrame, 40, &self->flags, kDragonFlagBreathing, breed.flameSprite, 0.09f, 0.7f,
                      1.03f);
    }
    return true;
}

void makeHeadPoint(Instance* self, Dragon& dragon) {
    Instance* head = instanceAt(init_inst(self->pos, kUntyped, InstanceKind::Code, nullptr));
    if (!head) return;
    head->radius = 0.6f;
    head->flags |= kFlagHomingTarget;
    initPowerBar(head, &dragon.hitPoints, 0, 0.0f, 1.0f, self);
    dragon.headPoint = head;
}

// Its neck reaches far outside the model's sphere.
void widenBounds(Instance* self) {
    RpGeometry* geometry = geometryOf(self);
    if (!geometry) return;
    geometry->boundingSphere.radius *= 2.0f;
    self->atomic->boundingRadius = 10.0f;
}

}  // namespace

bool scriptExe_setupAs_greenDragon(SetupPhase phase, int index) { return setUpAs(kGreen, phase, index); }
bool scriptExe_setupAs_blueDragon(SetupPhase phase, int index) { return setUpAs(kBlue, phase, index); }
bool scriptExe_setupAs_redDragon(SetupPhase phase, int index) { return setUpAs(kRed, phase, index); }
bool scriptExe_setupAs_whiteDragon(SetupPhase phase, int index) { return setUpAs(kWhite, phase, index); }

void dffSetup_dragon(int catalogueIndex) {
    // The order must match DragonClip, whose values pick clips from this list. The states wait on
    // animFinished for the clips marked kPlaysOnce; idle has no such end.
    loadEnemyClips(catalogueIndex, "MODELS/MEDIEVAL/baddies/dragon/",
                   {{"idle.ska"},
                    {"gethit.ska", kPlaysOnce},
                    {"breathe.ska", kPlaysOnce},
                    {"die.ska", kPlaysOnce},
                    {"down.ska", kPlaysOnce},
                    {"up.ska", kPlaysOnce},
                    {"roar.ska", kPlaysOnce}});
}

void instSetup_dragon(int slot) {
    Instance* self = &inst[slot];
    auto& dragon = record<Dragon>(self);
    self->code = dragonCode;
    self->destroyCode = del_dragon;
    // Stays hidden until surface sets the render flag.
    setAtomicFlags(self, 0);
    self->animSpeed = 1.0f;
    playAnim(self, kDragonClipIdle);
    self->scale = uniform(1.5f);
    self->pos.y -= 100.0f;

    dragon.mouthFrame = attachFrameToBone(self, kDragonMouthBone);
    if (self->hierarchy) RpHAnimHierarchyAttach(self->hierarchy);
    makeHeadPoint(self, dragon);
    setupDragonBoneCollisionSpheres(self);
    widenBounds(self);
    posRotObjectScale(self);
    // Each dragon's setup zeroes the shared count, so setting one up in mid-fight would lose the
    // kills so far.
    dorrelPuzzles.dragonsDefeated = 0;
}

void del_dragon(Instance* self) {
    // The body spheres and a gathering charge are not dropped here. They hold a reference to the
    // dragon and delete themselves when it is gone.
    auto& dragon = record<Dragon>(self);
    detachFrameFromBone(self, dragon.mouthFrame);
    dropInstance(dragon.headPoint);
    dropInstance(dragon.fireTrail);
}
