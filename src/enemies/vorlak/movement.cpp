/*
 * Steers and moves whatever carries a Flier record, and supplies targets and firing checks for it.
 * vorlakMove first turns the facing, then rebuilds the other axes, and only then applies the
 * speeds along them, so a turn affects the same frame's movement. The boss record is optional
 * here: without one the Vorlak exceptions don't apply.
 */
#include "enemies/vorlak/movement.h"

#include "enemies/vorlak/blast.h"
#include "enemies/vorlak/vorlak.h"
#include "frame/level_request.h"
#include "frame/random.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "world/camera/snap_matrix.h"
#include "world/collision/spheres.h"

namespace {

constexpr float kBodyRadius = 0.2f;
constexpr float kCentringDrift = 0.0001f;
constexpr float kRoomHalfWidth = 3.4f;
constexpr float kFiringCosine = 0.65f;  // about 49 degrees

bool staysUpright(const Vorlak* boss) { return level == kFinalBattleLevel && boss && boss->phase == kPhaseGiant; }

// A little drift keeps him from stalling exactly on the axis.
bool isCentring(const Vorlak* boss) {
    return boss && (boss->state == VorlakState::Plasma || boss->state == VorlakState::Dive);
}

}  // namespace

void vorlakMove(Instance* self, const RwV3d& from, const RwV3d& target, float rate, bool collide) {
    const auto& flier = record<Flier>(self);
    const auto* boss = findRecord<Vorlak>(self);
    RwMatrix& matrix = self->frame->matrix;
    matrix.at = unit(matrix.at + (unit(target - from) - matrix.at) * rate);
    // Taken from the level part of the facing, so the giant never rolls: facing along z gives a
    // right axis along x.
    if (staysUpright(boss)) matrix.right = {matrix.at.z, 0.0f, -matrix.at.x};
    SnapMatrix(matrix);

    const float sideways = isCentring(boss) ? flier.strafeSpeed + kCentringDrift : flier.strafeSpeed;
    self->vel = matrix.at * flier.forwardSpeed + matrix.right * sideways + matrix.up * flier.climbSpeed;
    RwV3d end = self->pos + self->vel;
    if (collide) collide_obj(self->pos, end, kBodyRadius);
    self->pos = end;
}

RwV3d leadDorrel(const Instance* self, float factor) {
    return dorrelInst->pos + dorrelInst->vel * (objRange(self, dorrelInst) / kVorlakBlastSpeed * factor);
}

void randRoomTarget() {
    vtarg.x = kRoomHalfWidth * randOnePMNew();
    vtarg.z = kRoomHalfWidth * randOnePMNew();
    vtarg.y = 2.5f * randOneNew() + 0.1f;
}

bool readyToFire(const Instance* self, int& cooldown) {
    // The count stops at 1, so a cooldown of 120 takes 119 calls. The angle holds for a facing of
    // length 1; the giant's, still up to 20 long here, passes at nearly 90 degrees.
    if (cooldown <= 1) return dot(unit(dorrelInst->pos - self->pos), self->frame->matrix.at) > kFiringCosine;
    --cooldown;
    return false;
}
