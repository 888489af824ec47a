// The objects that ride on the robot's bones: pilot, canopy, tank, treads and the weak point's marker.
#include "frame/clock.h"
#include "frame/random.h"
#include "fx/draw/sprites.h"
#include "fx/objects/marker.h"
#include "hero/companions/talker.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"
#include "script/generic/measure.h"
#include "script/generic/power_bar.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/collision/spheres.h"
#include "worlds/factory/robot/drift.h"
#include "worlds/factory/robot/steps.h"

namespace robot_boss {
namespace {

// Must stay a power of two, because raiseDust masks the frame count with kDustStride - 1.
constexpr std::size_t kDustStride = 8;  // one vertex in so many raises dust in a frame

// The part is made at the bone's point, and follow then gives it the bone's full matrix. If no
// instance can be made the result is null, which follow accepts and callers must check before
// touching the part.
Instance* createPart(const Instance* self, std::string_view type, RwFrame* bone,
                     InstanceKind kind = InstanceKind::Model) {
    Instance* part = instanceAt(init_inst(bonePoint(self, bone), g_objTOC_findIndexForName(type), kind, nullptr));
    follow(self, part, bone);
    return part;
}

void createWeakMarker(Instance* self, RobotBoss& robot) {
    robot.weakMarker = instanceAt(setupTrackingCodeInst(self, robot.weakPoint, true, 0.08f));
    if (!robot.weakMarker) return;
    // Without this the marker could itself draw homing shots, as it sits right on the weak point.
    robot.weakMarker->flags &= ~kFlagHomingTarget;
    // Red but with zero alpha, so the glare starts out invisible.
    for (Particle& glare : liveParticles(robot.weakMarker)) glare.rgba = {255, 0, 0, 0};
}

// He gets a talker's code only when the lift has stopped.
void createPilot(Instance* self, RobotBoss& robot) {
    // The reference is stored in the record before the null check, so moveParts sees the same null
    // and leaves him alone.
    Instance* pilot = robot.pilot = createPart(self, "robotPilot", robot.pilotSeat, InstanceKind::Animated);
    if (!pilot) return;
    setAtomicFlags(pilot, kAtomicRender);
    auto& talker = record<Talker>(pilot);
    talker.talkRadius = 100.0f;
    talker.talkHalfAngle = 45.0f;
    pilot->dialogueEntry = kNoDialogueEntry;
    // The bar hangs on the pilot but is handed the address of the robot's own hit points: he has
    // no count of his own.
    initPowerBar(pilot, &robot.hitPoints, 0, 0.0f, 1.0f, self);
    pilot->uniqueName = "doctor tinkerby";
}

void createCanopy(const Instance* self, RobotBoss& robot) {
    Instance* canopy = robot.canopy = createPart(self, "canopy", robot.canopyMount);
    if (!canopy) return;
    canopy->renderMode = RenderMode::Blended;
    canopy->alpha = 64;
    canopy->layer = kLayerBeforeFaded;
    // The canopy gets neither the render flag nor the collision flag that other models here are
    // given.
    setAtomicFlags(canopy, 0);
}

// Returns the pilot to driving after a reaction and makes him look about now and then. The angry
// and hit clips play once, so they can finish; driving and looking loop, and end by a chance of 1
// in 128 a frame. The talk clip matches no branch and is left running.
void animatePilot(Instance* pilot) {
    if (!pilot->code) updateBones(pilot);  // a talker moves his own
    if (pilot->clip == kPilotClipAngry || pilot->clip == kPilotClipHit) {
        if (animFinished(pilot)) playAnimBlend(pilot, kPilotClipDrive);
    } else if (pilot->clip == kPilotClipDrive) {
        if ((randInt() & 127) == 1) playAnimBlend(pilot, kPilotClipLook);
    } else if (pilot->clip == kPilotClipLook) {
        if ((randInt() & 127) == 3) playAnimBlend(pilot, kPilotClipDrive);
    }
}

void pushHeroOut(Instance* part) {
    // The cheap range test spares the costly test against the model's triangles while the hero is
    // well away.
    if (objRange(part, dorrelInst) >= kHeroCollisionRadius + part->radius) return;
    RwV3d freed;
    if (collision_sphereVsAtomic(part, dorrelInst->pos, 25, freed, kHeroCollisionRadius) != 0) {
        pushDorrel(gObjMove, dorrelInst->pos, freed);
    }
}

// Whole repeats are taken back, so that the texture's coordinates stay small.
void scrollTexture(RobotTread& tread) {
    float step = -4.0f * tread.speed;
    // The step itself is corrected, so the model and `scroll` stay in agreement. With a speed of
    // 0.05 the step is -0.2; at a scroll of -0.9 that would reach -1.1, so the step becomes 0.8
    // and the scroll -0.1, which looks the same on a repeating texture.
    if (tread.scroll + step > 1.0f) step -= 1.0f;
    if (tread.scroll + step < -1.0f) step += 1.0f;
    tread.scroll += step;
    atomicScrollTexture(tread.model->atomic, 0.0f, step);
}

void raiseDust(const RobotTread& tread, Instance* dust) {
    const RpGeometry* geometry = geometryOf(tread.model);
    if (!geometry) return;
    const RwMatrix& place = tread.model->frame->matrix;
    // The start moves on by one vertex a frame, so eight frames cover the whole model. In frame 10
    // it takes vertices 2, 10, 18 and so on.
    for (std::size_t i = framecnt & (kDustStride - 1); i < geometry->vertices.size(); i += kDustStride) {
        addTreadDust(dust, transformPoint(geometry->vertices[i], place), place.at * -tread.speed);
    }
}

void moveTread(const Instance* self, const RobotBoss& robot, RobotTread& tread) {
    if (!tread.model) return;
    // Comes first, since both the dust and the hero's push read the tread's new place.
    follow(self, tread.model, robot.tankMount);
    scrollTexture(tread);
    if (tread.speed != 0.0f) raiseDust(tread, robot.treadDust);
    pushHeroOut(tread.model);
}

}  // namespace

void follow(const Instance* self, Instance* part, RwFrame* bone) {
    if (!part) return;
    // Matrix and `pos` are set together, so code that reads either one finds the part in the same
    // place.
    part->frame->matrix = boneMatrix(self, bone);
    part->pos = part->frame->matrix.pos;
}

// Needs the robot's bone frames attached and its bones updated, because the parts are placed by
// them.
void createParts(Instance* self, RobotBoss& robot) {
    createWeakMarker(self, robot);
    robot.treadDust = instanceAt(init_particle_inst(self->pos, treadDustCode, fastsprites_drawcode, 200));
    if (robot.treadDust) robot.treadDust->radius = 1.0f;
    createPilot(self, robot);
    createCanopy(self, robot);
    robot.tank = createPart(self, "tank", robot.tankMount);
    // Starts the wander target at the tank's own place, so the robot has nowhere to go until
    // another is chosen.
    robot.wanderTarget = bonePoint(self, robot.tankMount);
    robot.treadLeft.model = createPart(self, "treadL", robot.tankMount);
    robot.treadRight.model = createPart(self, "treadR", robot.tankMount);
}

void moveParts(const Instance* self, RobotBoss& robot) {
    follow(self, robot.pilot, robot.pilotSeat);
    if (robot.pilot) animatePilot(robot.pilot);
    follow(self, robot.canopy, robot.canopyMount);
    // Without a tank the treads and the dust are left where they are too.
    if (!robot.tank) return;

    follow(self, robot.tank, robot.tankMount);
    if (robot.treadDust) robot.treadDust->pos = robot.tank->pos;
    pushHeroOut(robot.tank);
    moveTread(self, robot, robot.treadLeft);
    moveTread(self, robot, robot.treadRight);
}

}  // namespace robot_boss
