/*
 * Steps a gun's wind-up and recoil by one frame per call, and supplies the muzzle position and the
 * ball for the shot.
 */
#include "worlds/spirit/ship/gunnery.h"

#include "frame/random.h"
#include "platform/engine/frame.h"

bool GunMotion::windUp() {
    windUpTimer -= 1.0f;
    shake = (shake + randVectorPM() * 0.01f) * 0.5f;
    // Zero still counts as waiting, so a timer of 3 ends on the fourth call.
    if (windUpTimer >= 0.0f) return false;
    shake = {};
    return true;
}

bool GunMotion::recoil() {
    recoilOffset += recoilSpeed;
    recoilSpeed -= 0.01f;
    // The offset stays at its furthest point until the owner changes it or calls startRecoil().
    if (recoilSpeed >= 0.01f) return false;
    recoilSpeed = 0.0f;
    return true;
}

RwMatrix muzzleMatrix(const Instance* barrel, const RwV3d& muzzleOffset) {
    RwMatrix muzzle = barrel->frame->matrix;
    muzzle.pos = transformPoint(muzzleOffset, muzzle);
    return muzzle;
}

int initCannonball(const RwV3d& pos, int tocIndex) { return init_inst(pos, tocIndex, InstanceKind::Model, nullptr); }
