/*
 * Runs a placed object as a machine part, from its FactoryObject record. The record is cleared at
 * setup; the script's commands then fill in motions, switches and puzzle numbers. Each frame
 * factoryObj_calc steps the drive and both motions, lets the switches change the drive for the
 * next step, and only then does what needs the hero. Position and angles share one drive, so
 * starting or stopping it acts on both.
 */
#include "worlds/factory/factory_object.h"

#include <algorithm>

#include "frame/maths.h"
#include "frame/text.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/collision/spheres.h"
#include "worlds/factory/factory_motion.h"
#include "worlds/factory/factory_state.h"
#include "worlds/factory/factory_switch.h"
#include "worlds/factory/puzzles/boost_ring.h"
#include "worlds/factory/puzzles/colour_tubes.h"
#include "worlds/factory/puzzles/dynamo.h"

namespace {

using Type = FactoryMotion::Type;

constexpr int kPushOutPasses = 25;

void startMotion(FactoryObject& part, FactoryMotion& motion, Type type, const RwV3d& start, const RwV3d& from,
                 const RwV3d& to, float duration) {
    // Both ends are offsets from the present value: a part at y 2 with ends 0 and 1 runs from 2 to
    // 3. A steady motion keeps `to` as given, since it is a rate and not a place. Progress starts
    // again at 0, while the direction carries over from the motion before.
    motion = {type, start, from + start, type == Type::Const ? to : to + start, duration, 0.0f, motion.dir};
    part.driveState = FactoryDrive::SpinningUp;
}

void startMoving(Instance* self, Type type, const RwV3d& from, const RwV3d& to, float duration) {
    auto& part = record<FactoryObject>(self);
    startMotion(part, part.pos, type, self->pos, from, to, duration);
}

void startTurning(Instance* self, Type type, const RwV3d& from, const RwV3d& to, float duration) {
    auto& part = record<FactoryObject>(self);
    startMotion(part, part.rot, type, anglesOf(self), from, to, duration);
}

// Only ShootMe can be toggled by a blast; an unknown keyword quietly becomes Other.
FactorySwitchKind switchKindFor(std::string_view keyword) {
    if (equalsIgnoringCase(keyword, "shoot_me")) return FactorySwitchKind::ShootMe;
    return equalsIgnoringCase(keyword, "kill_them_all") ? FactorySwitchKind::KillThemAll : FactorySwitchKind::Other;
}

RenderMode renderModeFor(std::string_view keyword) {
    if (equalsIgnoringCase(keyword, "add")) return RenderMode::Additive;
    if (equalsIgnoringCase(keyword, "sub")) return RenderMode::Darkening;
    if (equalsIgnoringCase(keyword, "blend")) return RenderMode::Blended;
    return equalsIgnoringCase(keyword, "dorrel") ? RenderMode::Faded : RenderMode::Hidden;
}

void keepHeroOut(Instance* self, FactoryObject& part) {
    if (!part.testCollision || part.collisionDone || !self->atomic) return;
    // Set before the test, so that a miss also counts as this frame's check.
    part.collisionDone = true;
    RwV3d corrected;
    if (factoryObj_touchesHero(self, corrected)) pushDorrel(gObjMove, dorrelInst->pos, corrected);
}

}  // namespace

void factoryObj_clear(Instance* self) {
    // Wipes whatever a setup call has stored, so it has to run ahead of them. With all ends at the
    // present pose, neither motion has any length yet.
    auto& part = record<FactoryObject>(self) = {};
    part.rot.start = part.rot.from = part.rot.to = anglesOf(self);
    part.pos.start = part.pos.from = part.pos.to = self->pos;
    self->motion = {};
    self->code = factoryObj_calc;
}

void factoryObj_calc(Instance* self) {
    auto& part = record<FactoryObject>(self);
    part.collisionDone = false;
    factoryObj_calcDrive(part);
    factoryObj_calcPos(self);
    factoryObj_calcRot(self);
    factoryObj_wasThisSwitchToggled(self);
    factoryObj_wasParentSwitchToggled(self);
    if (dorrelInst) {
        factoryObj_checkBoosts(self);
        factoryObj_checkDynamo(self);
        factoryObj_checkColorTubeDoors(self);
        factoryObj_checkColorTube(self);
        keepHeroOut(self, part);
    }
    // Last, so that it works from the position and angles as the calls above leave them; a ring
    // that flies away, for one, has just been raised.
    if (self->atomic) posRotObject(self);
}

void instSetup_factoryObj(Instance* self) {
    lightMeOff(self);
    instSetup_factoryObjLit(self);
}

void instSetup_factoryObjLit(Instance* self) {
    factoryObj_clear(self);
    record<FactoryObject>(self).openSoundArmed = true;
    self->flags |= kFlagVisibilityTested;
}

bool factoryObj_touchesHero(Instance* self, RwV3d& corrected) {
    // The cheap test of the two spheres comes first, in squares to spare a root. Only the second
    // test is given `corrected`, so a caller must not use it when the result is false.
    return distanceSquared(self->pos, dorrelInst->pos) < square(self->radius + dorrelInst->radius) &&
           collision_sphereVsAtomic(self, dorrelInst->pos, kPushOutPasses, corrected, dorrelInst->radius) != 0;
}

void factoryObj_setupPosTo(Instance* self, const RwV3d& from, const RwV3d& to, float duration) {
    startMoving(self, Type::To, from, to, duration);
}

void factoryObj_setupPosBetween(Instance* self, const RwV3d& from, const RwV3d& to, float duration) {
    startMoving(self, Type::Between, from, to, duration);
}

void factoryObj_setupPosConst(Instance* self, const RwV3d& velocity, float duration) {
    startMoving(self, Type::Const, {}, velocity, duration);
}

void factoryObj_setupRotTo(Instance* self, const RwV3d& from, const RwV3d& to, float duration) {
    startTurning(self, Type::To, from, to, duration);
}

void factoryObj_setupRotBetween(Instance* self, const RwV3d& from, const RwV3d& to, float duration) {
    startTurning(self, Type::Between, from, to, duration);
}

void factoryObj_setupRotSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float duration) {
    startTurning(self, Type::Spaz, from, to, duration);
}

void factoryObj_setupRotConst(Instance* self, const RwV3d& rate, float duration) {
    startTurning(self, Type::Const, {}, rate, duration);
}

void factoryObj_setupFObjSwitch(Instance* self, bool, int number, std::string_view keyword, int uses, float radius) {
    if (!switchBit(number)) return;
    auto& part = record<FactoryObject>(self);
    part.switchId = number;
    part.switchUses = uses;
    part.switchParam = radius;
    part.switchKind = switchKindFor(keyword);
}

// Shares switchUses and switchParam with factoryObj_setupFObjSwitch, so the later of the two calls
// decides both values. A negative parent is stored and means that the part follows nothing.
void factoryObj_setupParentSwitch(Instance* self, int parent, int mode, int forward) {
    if (parent >= kFactorySwitches) return;
    auto& part = record<FactoryObject>(self);
    part.parentSwitch = parent;
    part.switchUses = mode;
    part.switchParam = static_cast<float>(forward);
}

void factoryObj_setupAlpha(Instance* self, int alpha, std::string_view keyword) {
    if (!self->atomic) return;
    self->renderMode = renderModeFor(keyword);
    self->alpha = alpha;
    setAtomicFlags(self, 0);
}

void factoryObj_setupColorTube(Instance* self, int number) {
    record<FactoryObject>(self).tubeId = number;
    // The highest number seen, so tubes may be set up in any order: 3, 1, 2 gives 3. It equals
    // their count only if they are numbered from 1 without gaps.
    g_factory.tubeCount = std::max(g_factory.tubeCount, number);
}

void factoryObj_setupColorTubeDoor(Instance* self, int number) {
    auto& part = record<FactoryObject>(self);
    part.doorTube = number;
    // A door's timer lives here, so a hit radius set before is lost.
    part.switchParam = 0.0f;
}

void factoryObj_testForCollision(Instance* self, bool on) { record<FactoryObject>(self).testCollision = on; }

void level12_setBoostid(Instance* self, int number) {
    if (number > kMaxInstances) return;  // no level has room for a course that long
    record<FactoryObject>(self).boostId = number;
    // Also decides the charge the dynamo needs, which is twice this: a highest number of 10 asks
    // for 20.
    g_factory.boostCount = std::max(g_factory.boostCount, number);
}
