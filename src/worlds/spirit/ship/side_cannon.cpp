/*
 * Runs a cannon that rolls out through a lid in the hull, fires, and hides again. Each one is a
 * mount object with a barrel object of its own, and it also turns the lid nearest to it.
 * sideCannonCode steps through the phases in order, from asleep to closing, and then looks for a
 * shot that enters the muzzle, which ends the cycle and lets the lid fall. The shared
 * cannonLinkTimer keeps the guns from all firing together.
 */
#include "worlds/spirit/ship/side_cannon.h"

#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/cannon_fire.h"
#include "fx/bursts/explosion_debris.h"
#include "fx/shots/enemy_bullet.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr RwV3d kMuzzleOffset{0.0f, 0.135f, 0.33f};
constexpr float kActiveRange = 6.5f;
constexpr float kSightRange = 10.0f;
constexpr float kStowedOffset = 0.6f;
constexpr float kRollSpeed = 0.005f;
constexpr float kPortOpenAngle = 150.0f;
constexpr float kQuarterTurn = 1.5707964f;

using Phase = SideCannon::Phase;

void show(Instance* mount, const SideCannon& cannon, bool shown) {
    const unsigned flags = shown ? kAtomicRender | kAtomicCollisionTest : 0;
    setAtomicFlags(mount, flags);
    setAtomicFlags(cannon.barrelIndex, flags);
}

void place(Instance* mount, const SideCannon& cannon) {
    // Both frames are set afresh from position and angles before the offsets are added; otherwise
    // recoil and shake would pile up from frame to frame.
    posRotObject(mount);
    posRotObject(cannon.barrelIndex);
    const RwV3d back = mount->frame->matrix.at * -cannon.motion.recoilOffset;
    RwFrameTranslate(mount->frame, back, RwCombine::PostConcat);
    RwFrameTranslate(cannon.barrelIndex->frame, back + cannon.motion.shake, RwCombine::PostConcat);
}

void setPortAngle(SideCannon& cannon, float degrees) {
    cannon.portIndex->angZ = cannon.portAngle = degrees;
    posRotObject(cannon.portIndex);
}

// The lid is shut at 0 radians and wide open at a quarter turn.
void easePort(SideCannon& cannon, float radians) {
    // The squared sine makes the lid start and stop gently, and adds between 0 and 150 degrees to
    // the closed angle.
    setPortAngle(cannon, cannon.portClosedAngle + kPortOpenAngle * square(std::sin(radians)));
}

bool findPort(const Instance* mount, SideCannon& cannon) {
    if (cannon.portIndex) return true;
    // Tried again each frame until a lid is found, and then kept.
    cannon.portIndex = InstanceRef::fromSlot(getClosestInstance(SIDE_CANNON_PORT, mount->pos));
    if (!cannon.portIndex) return false;
    // The angle at which the lid is found is taken as shut, so nothing may turn it before this.
    cannon.portAngle = cannon.portClosedAngle = cannon.portIndex->angZ;
    return true;
}

bool heroIsAhead(const RwMatrix& muzzle, float cosine) {
    RwV3d toHero = dorrelInst->pos - muzzle.pos;
    // RwV3dNormalize returns the old length and leaves a unit vector behind, so it must stay to
    // the left of the dot product. A cosine of 0.98 allows about 11 degrees off the barrel, and
    // 0.94 about 20.
    return RwV3dNormalize(toHero) < kSightRange && dot(toHero, muzzle.at) > cosine;
}

void awaitTurn(SideCannon& cannon, const RwMatrix& muzzle) {
    // Two conditions must hold: the shared timer has run out, and either the hero is nearly in
    // line or the cannon's own wait is over. That wait starts at 5 and must fall below zero, so
    // after six frames the cannon fires even at a hero who is not ahead.
    if (cannonLinkTimer >= 0.0f || (cannon.fireTimer >= 0.0f && !heroIsAhead(muzzle, 0.98f))) return;
    cannonLinkTimer = 400.0f;
    cannon.motion.windUpTimer = 60.0f;
    cannon.phase = Phase::WindingUp;
}

void fire(const Instance* mount, SideCannon& cannon, RwMatrix muzzle) {
    init_SoundFXCount(kBankSounds, mount->pos, kSoundCannonFire, kPositional, 118, 4.0f, 5.0f);
    createCannonFire(muzzle, 0.02f, 0.015f);
    createCannonSmoke(muzzle, 0.012f, 0.014f);
    cannon.motion.startRecoil(0.1f);
    cannon.phase = Phase::Recoiling;
    createBlurBullet(kSpriteGreyBall, {255, 255, 100, 255}, muzzle.pos, muzzle.at, 15, 26, 0.0f, 0.1f / 1.3f, 0.06f,
                     6.0f);
}

void rollOut(SideCannon& cannon) {
    float& offset = cannon.motion.recoilOffset;
    offset -= kRollSpeed;
    // The stowed offset of 0.6 makes the bracket almost 0, lid shut, and an offset of 0 makes it
    // 1, lid wide open. At 0.005 a frame the whole way takes about 120 frames.
    easePort(cannon, kQuarterTurn * (1.0f - 1.666f * offset));
    if (offset >= 0.0f) return;
    offset = 0.0f;
    cannon.fireTimer = 5.0f;
    cannon.phase = Phase::Ready;
}

void closePort(Instance* mount, SideCannon& cannon) {
    cannon.closeAngle -= 1.0f;
    // The factor is half a degree in radians, so 180 steps run from a quarter turn back to 0 and
    // the lid closes in about three times 60 frames.
    easePort(cannon, 0.008726647f * cannon.closeAngle);
    if (cannon.closeAngle >= 0.0f) return;
    show(mount, cannon, false);
    cannon.phase = Phase::Asleep;
}

// The order of the tests lets a phase that ends pass straight into the next within the frame. Two
// changes wait for the next frame, because their tests come earlier: RollingOut to Ready, and
// Closing to Asleep.
void runCycle(Instance* mount, SideCannon& cannon, const RwMatrix& muzzle) {
    if (cannon.phase == Phase::Asleep) {
        if (!heroIsAhead(muzzle, 0.94f)) return;
        show(mount, cannon, true);
        cannon.phase = Phase::RollingOut;
    }
    cannon.fireTimer -= 1.0f;
    if (cannon.phase == Phase::Ready) awaitTurn(cannon, muzzle);
    if (cannon.phase == Phase::WindingUp && cannon.motion.windUp()) fire(mount, cannon, muzzle);
    if (cannon.phase == Phase::Recoiling && cannon.motion.recoil()) {
        cannon.closeAngle = 180.0f;
        cannon.phase = Phase::Closing;
    }
    if (cannon.phase == Phase::RollingOut) rollOut(cannon);
    if (cannon.phase == Phase::Closing) closePort(mount, cannon);
}

void catchShot(Instance* mount, SideCannon& cannon, const RwMatrix& muzzle) {
    const auto* blast = findRecord<SpiritBlast>(pointHitObjCode(muzzle.pos, mount, spiritBlastCode, 0.1f));
    // The shot must fly against the barrel's direction: -1 is dead straight, and -0.95 allows
    // about 18 degrees to either side.
    if (!blast || dot(unit(blast->velocity), muzzle.at) >= -0.95f) return;

    createExplosion(mount->pos, {mount->tocIndex, cannon.barrelIndex->tocIndex});
    show(mount, cannon, false);
    cannon.phase = Phase::Blown;
    init_SoundFXCount(kBankSounds, mount->pos, kSoundCannonExplosion, kPositional, 117, 2.0f, 3.0f);
}

void dropPort(SideCannon& cannon) {
    // Falls one degree a frame from wherever the lid was, and stops exactly at the closed angle.
    const bool shut = cannon.portAngle - 1.0f <= cannon.portClosedAngle;
    setPortAngle(cannon, shut ? cannon.portClosedAngle : cannon.portAngle - 1.0f);
    if (shut) cannon.phase = Phase::Finished;
}

}  // namespace

void script_setupSideCannon(int slot, int barrelType) {
    Instance* mount = &inst[slot];
    if (!mount->frame) return;
    Instance* barrel = instanceAt(init_inst(mount->pos, barrelType, InstanceKind::Model, nullptr));
    // Leaving here means that sideCannonCode is never installed, so the mount does nothing.
    if (!barrel) return;

    auto& cannon = record<SideCannon>(mount);
    cannon.barrelIndex = barrel;
    cannon.motion.recoilOffset = kStowedOffset;
    show(mount, cannon, false);
    mount->code = sideCannonCode;
    floorCode(mount);

    // Copied after floorCode has run on the mount, so that a change it makes to the position
    // reaches the barrel too.
    barrel->pos = mount->pos;
    barrel->angX = mount->angX;
    barrel->angY = mount->angY;
    barrel->angZ = mount->angZ;
}

void sideCannonCode(Instance* self) {
    auto& cannon = record<SideCannon>(self);
    // Beyond this range the cannon stands still in whatever phase it is in, and the clean-up below
    // waits as well until the camera comes near.
    if (self->camDist > kActiveRange || !cannon.barrelIndex) return;
    // Each gun in range takes 1 off the same timer, so 400 lasts about 200 frames when two are
    // running.
    cannonLinkTimer -= 1.0f;
    if (!findPort(self, cannon)) return;
    objB_gam_checkPlayerCollision(cannon.portIndex);

    if (dorrelPuzzles.shipStage != kShipKegs || cannon.phase == Phase::Finished) {
        del_inst(self);
        dropInstance(cannon.barrelIndex);
        return;
    }
    if (cannon.phase == Phase::Blown) return dropPort(cannon);

    // The muzzle is read from the barrel's frame, which therefore has to be placed once before the
    // first reading.
    if (!cannon.placed) {
        place(self, cannon);
        cannon.placed = true;
    }
    const RwMatrix muzzle = muzzleMatrix(cannon.barrelIndex, kMuzzleOffset);
    runCycle(self, cannon, muzzle);
    place(self, cannon);
    catchShot(self, cannon, muzzle);
}
