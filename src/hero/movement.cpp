/*
 * Turns the hero's local speeds, outside impulses and collider pushes into one step through the
 * world, and offers helpers that copy or aim frame matrices. ultraNewDorrelFlyMove gathers the
 * pushes, lets slide settle the step against the world, then applies the floor and ship limits and
 * stores the result as both position and vel. dorMat is the link between the halves: it converts
 * between world and local space, and the helpers copy it to and from frames.
 */
#include "hero/movement.h"

#include "frame/level_request.h"
#include "frame/maths.h"
#include "fx/trails/point_trail.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/camera.h"
#include "world/banks/sprite_ids.h"
#include "world/camera/game_camera.h"
#include "world/camera/script_camera.h"
#include "world/collision/spheres.h"
#include "world/level.h"

namespace {

constexpr float kUnitsPerSpeed = 0.0002f;
constexpr float kSpeedPerUnit = 5000.0f;
constexpr float kPoisonSink = 2.6667f;

// The world pushes him out in small steps, which grow while he stays stuck.
constexpr float kFirstPush = 0.0002f;
constexpr float kPushGrowth = 0.0001f;
constexpr float kLargestPush = 0.001f;
constexpr int kPushRetries = 50;
constexpr float kLeastHeadway = 0.03f;  // the cosine below which a wall has turned him back

constexpr RwV3d kShipBox{6.0f, 6.0f, 11.0f};

// A world-space vector along his own axes.
RwV3d toLocal(const RwV3d& v) { return {dot(dorMat.right, v), dot(dorMat.up, v), dot(dorMat.at, v)}; }

void startCometTrails(Instance* hero) {
    for (const HeroFrame hand : {kHeroFrameLeftHand, kHeroFrameRightHand}) {
        createFrameTrail(hero, dorrelFrames[hand], 15, &cometBri, true, 1, {200, 50, 255, 255}, kSpriteLightning,
                         0.03f);
    }
}

// The poison lets go of him in a dive that is steep enough.
void sinkIfPoisoned(Hero& state) {
    if (dorrelStats.greenTimer <= 0 || dorrelStats.health <= 0) return;
    // World up seen along his axes, so subtracting it sinks him straight down whatever way he
    // faces. Without roll, the sum below is 1 in level flight, about 0 at 45 degrees nose down and
    // -1 in a vertical dive, so the poison loses its hold just past 45 degrees.
    const RwV3d up = toLocal(kAxisY);
    if ((up.x + up.y + up.z) * kSpeedPerUnit > -0.032f) state.localSpeed -= up * kPoisonSink;
}

// For a point that has been pushed once. False when it is wedged.
bool pushClear(RwV3d& point) {
    float push = kFirstPush;
    for (int retry = 0; retry < kPushRetries; ++retry) {
        // Each call that still finds contact moves the point a little further. The step grows from
        // 0.0002 to about 0.001 over the first eight retries and then stays there.
        if (!multiPolyPush(point, kHeroCollisionRadius, push)) return true;
        if (push < kLargestPush) push += kPushGrowth;
    }
    return false;
}

// Where the move ends. After a contact he keeps only as much of his speed as the world let through.
RwV3d slide(Hero& state, const RwV3d& start, const RwV3d& move, float ownLength) {
    RwV3d target = start + move;
    // Without contact his speed is left exactly as it was.
    if (!multiPolyPush(target, kHeroCollisionRadius, kFirstPush)) return target;
    // Wedged means the whole move is undone, which also brings his speed to nothing below.
    if (!pushClear(target)) target = start;

    RwV3d made = target - start;
    // Only the speed is dropped here. He still ends at the pushed-out target, or he would remain
    // inside the wall.
    if (dot(unit(made), unit(move)) < kLeastHeadway) made = {};
    // Pushes from outside must not turn into speed of his own. If his own move was 0.02 and he was
    // carried 0.03, he keeps a speed of 100, not 150.
    if (RwV3dLength(made) > ownLength) made = unit(made) * ownLength;
    state.localSpeed = toLocal(made) / kUnitsPerSpeed;
    return target;
}

RwV3d keepNearShip(const RwV3d& point) {
    const RwV3d low = LevelMiddle - kShipBox;
    const RwV3d high = LevelMiddle + kShipBox;
    return {clampTo(point.x, low.x, high.x), clampTo(point.y, low.y, high.y), clampTo(point.z, low.z, high.z)};
}

void face(Instance* obj, const RwV3d& direction) {
    if (!obj->frame) return;
    RwMatrix& matrix = obj->frame->matrix;
    matrix.at = unit(direction);
    // The horizontal vector at right angles to at, which keeps the object from rolling. It is
    // shorter than 1 when at is tilted, and up is not written here, so SnapMatrix has to follow.
    matrix.right = {matrix.at.z, 0.0f, -matrix.at.x};
    SnapMatrix(matrix);
}

void copyAxes(RwMatrix& to, const RwMatrix& from) { to = {from.right, from.up, from.at, to.pos}; }

}  // namespace

void ultraNewDorrelFlyMove(Instance* hero) {
    if (cometBri != 0 && lastCometBri == 0 && !g_activeCameraInst) startCometTrails(hero);

    Hero& state = record<Hero>(hero);
    // Impulses are in world units, so 0.01 along an axis adds 50 to that local speed. It is
    // cleared straight after so that it counts once.
    state.localSpeed += toLocal(state.impulse * kSpeedPerUnit);
    state.impulse = {};
    sinkIfPoisoned(state);

    const RwV3d ownMove = transformVector(state.localSpeed, dorMat) * kUnitsPerSpeed;
    // The colliders' push is added after ownMove is known, so that slide can tell his own speed
    // from what others did to him.
    const RwV3d move = ownMove + gObjMove;
    gObjMove = {};

    RwV3d target = slide(state, hero->pos, move, RwV3dLength(ownMove));
    // These limits move only the position. vel is taken after them, so it holds the step really
    // made, while localSpeed keeps its value.
    target.y = std::fmax(target.y, floorY + 5.0f * hero->radius);
    if (level == kShipLevel) target = keepNearShip(target);
    hero->vel = target - hero->pos;
    hero->pos = target;
}

void dorrelSkyCode(Instance* sky) {
    if (!dorrelInst) return;
    // A reference, so the last line moves the hero himself: above skyY - 0.3 he is put back to
    // skyY - 0.5.
    RwV3d& hero = dorrelInst->pos;
    sky->pos = {hero.x, skyY - 0.4f, hero.z};
    sky->frame->matrix = rotationMatrix(kAxisX, 180.0f) * translationMatrix(sky->pos);
    if (hero.y > sky->pos.y + 0.1f) hero.y = skyY - 0.5f;
}

void vecPosRotObject(Instance* obj) { obj->frame->matrix.pos = obj->pos; }

void vecPosRotDorrel(Instance* obj) { obj->frame->matrix = {dorMat.right, dorMat.up, dorMat.at, obj->pos}; }

void pointObject(Instance* obj, const RwV3d& point) { face(obj, point - obj->pos); }

void pointObjectReverse(Instance* obj, const RwV3d& point) { face(obj, obj->pos - point); }

void dorrelMatrix_anglesToVectors() {
    if (dorrelInst) copyAxes(dorMat, dorrelInst->frame->matrix);
}

void dorrelMatrix_vectorsToAngles() {
    if (!dorrelInst) return;
    dorrelInst->angY = yawOf(dorMat.at);
    dorrelInst->angX = dorrelInst->angZ = 0.0f;
}

void alignViewWithHero() {
    // dorMat has to be refreshed first, because the camera copies from it. Without a hero the
    // camera takes whatever dorMat last held.
    dorrelMatrix_anglesToVectors();
    if (Scene.camera) copyAxes(Scene.camera->frame->matrix, dorMat);
}
