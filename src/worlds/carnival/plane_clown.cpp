/*
 * Flies one plane per instance, a step each frame from planeClownCode. While hitPoints is above 0,
 * navigate chooses flyTarget, strafe handles the gun, steer makes a heading from the target and
 * circleHome corrects it by the distance from home. At 0 the target sinks instead, and fall
 * watches for the crash. The heading moves pos first and pointAlong then builds the matrix from
 * both, so that order matters. The steps share the PlaneClown record, and planeClownDestroy ends
 * the sounds and the propeller it holds.
 */
#include "worlds/carnival/plane_clown.h"

#include <algorithm>

#include "enemies/common/freeze.h"
#include "enemies/common/path_start.h"
#include "frame/level_request.h"
#include "frame/scene.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/effect_steps.h"
#include "fx/shots/plane_gun.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/bounds.h"
#include "platform/engine/frame.h"
#include "platform/engine/world.h"
#include "script/generic/appearance.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/collision/collision.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "world/waypoints.h"
#include "worlds/carnival/jack/jack.h"
#include "worlds/carnival/mini_games.h"

namespace {

constexpr float kSlowSpeed = 0.02f;
constexpr float kFastSpeed = 0.03f;
constexpr float kContactRange = 0.4f;
constexpr float kNearHome = 2.0f;
constexpr float kRoamRange = 6.5f;
// The cosine of about 18 degrees, measured from the plane's nose to the hero.
constexpr float kGunConeCosine = 0.95f;

struct PlaneClown {
    RwV3d home;
    RwV3d flyTarget;
    float flySpeed = kSlowSpeed;
    // Frames until pickTarget chooses again. navigate counts it down and acts once it is below 0.
    int wanderTimer = 240;
    bool chasing = false;
    InstanceRef propeller;
    int hitPoints = 6;
    OwnedPointer<int> aliveCounter;
    int fallSound = kNoChannel;
    int gunSound = kNoChannel;
    // The waypoint last picked. It stays kNoWaypoint for a plane without a path, which then roams
    // round its home.
    int aiNode = kNoWaypoint;
    bool crashSoundPending = true;
    bool firing = false;
    int engineSound = kNoChannel;
    int previousNode = kNoWaypoint;
};

RwV3d turned(const RwV3d& direction, const RwV3d& toward, float share) {
    return unit(RwV3dLerp(toward, direction, share));
}

// Called every frame for as long as the sound should last: the first call opens the channel, and
// each one moves it to the plane. A channel still at kNoChannel is asked for again on the next
// call.
void keepSounding(int& channel, SoundId id, float volume, float fadeOff, const RwV3d& position) {
    if (channel == kNoChannel) channel = create3dSound(sounds[id], volume, fadeOff);
    update3dSound(channel, position);
}

void stopSounds(PlaneClown& plane) {
    stopChannel(plane.gunSound);
    stopChannel(plane.engineSound);
    stopChannel(plane.fallSound);
}

// The propeller has no code of its own, so turnPropeller drives it. Its frame hangs under the
// plane's, which makes the translation an offset from the plane. Null if no instance could be
// made.
Instance* createPropeller(const Instance* self) {
    const int type = g_objTOC_findIndexForName("planeProp");
    Instance* propeller = instanceAt(init_inst(self->pos, type, InstanceKind::Model, nullptr));
    if (!propeller) return nullptr;
    RwFrameTranslate(propeller->frame, {0.01f, -0.04f, 0.19f}, RwCombine::Replace);
    RwFrameAddChild(self->frame, propeller->frame);
    setAtomicFlags(propeller, kAtomicRender);
    return propeller;
}

// Tried each frame until a node is found. Both nodes start out equal, so at the first waypoint no
// neighbour counts as the way back.
void joinPath(Instance* self, PlaneClown& plane) {
    if (plane.aiNode != kNoWaypoint || !hasPath(self)) return;
    plane.previousNode = plane.aiNode = g_AIPath_getIndexByName(record<PathStart>(self).aiPathName);
}

void bumpHero(Instance* self) {
    const RwV3d away = dorrelInst->pos - self->pos;
    const float depth = kContactRange - RwV3dLength(away);
    // The push grows with the overlap: at a distance of 0.3 the depth is 0.1 and the impulse 0.03.
    // At the very same spot the push is zero, but the hit is still recorded.
    if (!(depth > 0.0f) || (dorrelInst->flags & kHeroFlagComet)) return;
    heroRecord().impulse += away * depth;
    dorrelInst->hitLink = self;
}

void runEngine(const Instance* self, PlaneClown& plane) {
    const bool outdoors = level == kFairgroundLevel;
    keepSounding(plane.engineSound, kSoundPropeller, outdoors ? 0.9f : 1.0f, outdoors ? 2.7f : 3.0f, self->pos);
}

// The first way on, or else the way back. Null off the path, and at a node that leads nowhere.
const AiPathNode* nextWaypoint(const PlaneClown& plane) {
    const AiPathNode* node = waypointAt(plane.aiNode);
    if (!node) return nullptr;
    const AiPathNode* wayBack = nullptr;
    // Coming from node 2 to a node linked to 2 and 5, this returns 5. Were 2 the only link, it
    // would return 2, so the plane turns back at a dead end.
    for (const AiPathLink& link : node->links) {
        if (!link.neighbour) continue;
        if (link.neighbour->index != plane.previousNode) return link.neighbour;
        wayBack = link.neighbour;
    }
    return wayBack;
}

void pickTarget(const Instance* self, PlaneClown& plane) {
    if (self->visible && (randInt() & 3) == 0) {
        // The timer is left below 0 here, so navigate asks again on the next frame.
        if (isHeroInMiniGame()) return;
        plane.chasing = true;
        plane.wanderTimer = 240 + (randInt() & 255);
        return;
    }
    plane.chasing = false;
    if (const AiPathNode* next = nextWaypoint(plane)) {
        plane.flyTarget = next->position;
        plane.previousNode = plane.aiNode;
        plane.aiNode = next->index;
        plane.wanderTimer = 512;
    } else {
        RwV3d offset = randDirection() * kRoamRange;
        // Keeps the roaming mostly above home: a direction straight down would give -6.5, which
        // becomes -0.5.
        offset.y = clampTo(offset.y, -0.5f, 2.5f);
        plane.flyTarget = plane.home + offset;
        plane.wanderTimer = 120 + (randInt() & 255);
    }
}

void navigate(const Instance* self, PlaneClown& plane) {
    // Zero becomes -1 in the next line, so arriving at a target picks a new one at once. On a path
    // this also ends a chase that has come within 1 of the hero, unless the new pick is another
    // chase.
    if (plane.aiNode != kNoWaypoint && RwV3dDistance(self->pos, plane.flyTarget) < 1.0f) plane.wanderTimer = 0;
    if (--plane.wanderTimer < 0) pickTarget(self, plane);
    // The hero moves, so the target is taken afresh each frame of a chase.
    if (plane.chasing) plane.flyTarget = dorrelInst->pos;
}

void strafe(const Instance* self, PlaneClown& plane) {
    const RwV3d& at = self->frame->matrix.at;
    if (dot(unit(dorrelInst->pos - self->pos), at) <= kGunConeCosine) {
        plane.firing = false;
        stopChannel(plane.gunSound);
        return;
    }
    // A shot comes in about one frame of eight. firing stays set between shots, so the gun's sound
    // runs on until the hero leaves the cone.
    if (!CHAR_FLAG && cinematic < 0.0f && (randInt() & 7) == 0 && !isHeroInMiniGame()) {
        firePlaneGun(self->pos, at, 0.2f, 0.02f);
        plane.firing = true;
    }
    if (plane.firing) keepSounding(plane.gunSound, kSoundMachineGun, 1.0f, 3.0f, self->pos);
}

// It feels its way with a ball thrown ahead and a little downward, and swerves to where that bounces.
RwV3d steer(const Instance* self, PlaneClown& plane) {
    const RwMatrix& axes = self->frame->matrix;
    const RwV3d toTarget = unit(plane.flyTarget - self->pos);
    RwV3d probe = unit(axes.at * 5.0f - axes.up) * 1.5f;
    RwV3d ball = self->pos;
    // A plane shot down skips the probe; otherwise it would swerve away from the very ground it
    // has to hit.
    if (plane.hitPoints < 1 || !bounce_sphere(ball, probe, 0.25f, 0.99f)) {
        if (plane.flySpeed < kFastSpeed) plane.flySpeed += 0.0002f;
        return turned(axes.at, toTarget, 0.02f);
    }
    // Braking is ten times as quick as gathering speed: about 5 frames from 0.03 down to 0.02,
    // against about 50 back up.
    if (plane.flySpeed > kSlowSpeed) plane.flySpeed -= 0.002f;
    return turned(axes.at, turned(unit(ball - self->pos), toTarget, 0.04f), 0.3f);
}

// Between 2 and 6.5 from home the heading passes unchanged; nearer it is turned outward, farther
// away back in. This holds in a chase too, so the hero can draw the plane only so far.
RwV3d circleHome(const Instance* self, const PlaneClown& plane, const RwV3d& direction) {
    RwV3d outward = self->pos - plane.home;
    const float distance = RwV3dNormalize(outward);
    if (distance < kNearHome) return turned(direction, outward, 0.02f);
    if (distance > kRoamRange) return turned(direction, -outward, 0.1f);
    return direction;
}

// True when it has crashed.
bool fall(Instance* self, PlaneClown& plane) {
    if (!isFrozen(self)) createExplosionCloud(self->pos, 4, 0.02f);
    keepSounding(plane.fallSound, kSoundPlaneFall, 3.0f, 5.0f, self->pos);
    // The dive sound is started once, while the falling sound is kept going every frame.
    if (plane.crashSoundPending) {
        plane.crashSoundPending = false;
        init_SoundFXCount(kBankSounds, self->pos, kSoundPlaneDive, kPositional, 112, 2.0f, 2.0f);
    }
    // Leaving the world's bounds counts as a crash as well, or a plane that met no ground would
    // fall for ever.
    if (!sphere_check(self->pos, 0.3f * self->radius) && RwBBoxContainsPoint(Scene.world->boundingBox, self->pos)) {
        return false;
    }
    createExplosionCloud(self->pos, 32, 0.08f);
    stopSounds(plane);
    init_SoundFXCount(kBankSounds, self->pos, kSoundPlaneCrash, kPositional, 69, 2.0f, 3.0f);
    return true;
}

// It banks into a turn, and slowly rights itself.
void pointAlong(Instance* self, const RwV3d& at) {
    RwMatrix& axes = self->frame->matrix;
    const RwV3d change = at - axes.at;
    RwV3d up = turned(axes.up, kAxisY, 0.02f);
    // Opposite directions can cancel out to nothing, which would leave no axis to build the matrix
    // from.
    if (RwV3dZeroLength(up)) up = kAxisY;
    RwV3d right = cross(up, at);
    // The term is the sideways turn since the last frame. Heading along Z and turning by 0.1
    // towards X, it is 0.1 and lowers the X axis by that much, so the side it turns towards dips.
    right.y -= change.x * axes.at.z - change.z * axes.at.x;
    right = unit(right);
    axes = {right, unit(cross(at, right)), at, self->pos};
}

// A full circle takes 12 frames. The frame follows the plane as its child, but the instance's pos
// has to be copied.
void turnPropeller(const Instance* self, Instance* propeller) {
    if (!isFrozen(self)) RwFrameRotate(propeller->frame, kAxisZ, 30.0f, RwCombine::PreConcat);
    propeller->pos = self->pos;
}

void takeHits(Instance* self, PlaneClown& plane) {
    const int damage = hitByDorrelWeapons(self->pos, self, self->radius);
    if (damage == 0) return;
    plane.hitPoints = std::max(plane.hitPoints - damage, 0);
    if (damage == kDamageIceShot) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundFreeze, kPositional, 64, 1.0f, 1.0f);
        // An ice shot brings the plane down whatever hit points were left.
        plane.hitPoints = 0;
        self->clip = kClipFrozen;
        self->tint = {0, 0, 255, self->tint.alpha};
    } else if (self->hitLink) {
        createExplosionCloud(self->hitLink->pos, 8, 0.03f);
    }
}

}  // namespace

// Loads the model that createPropeller looks up by name.
void dffSetup_planeClown() { g_objTOC_loadDffByName("planeProp"); }

void instSetup_planeClown(int slot, OwnedPointer<int> aliveCounter) {
    Instance* self = instanceAt(slot);
    if (!self || !self->frame) return;
    self->code = planeClownCode;
    self->destroyCode = planeClownDestroy;

    auto& plane = record<PlaneClown>(self);
    plane.home = self->pos;
    // The first target lies 2.5 above home, so the plane begins by climbing.
    plane.flyTarget = plane.home + RwV3d{2.0f * randOnePMNew(), 2.5f, 2.0f * randOnePMNew()};
    // Setup adds nothing to the counter, though planeClownDestroy takes 1 off, so the plane must
    // be counted elsewhere.
    plane.aliveCounter = aliveCounter;
    plane.propeller = createPropeller(self);

    self->flags |= kFlagHomingTarget | kFlagVisibilityTested;
    self->renderMode = RenderMode::Blended;
    self->alpha = 255;
    self->tint = kOpaqueWhite;
    setAtomicFlags(self, 0);
}

void planeClownCode(Instance* self) {
    // The steps below read the hero's position without a test of their own.
    if (!dorrelInst) return;
    auto& plane = record<PlaneClown>(self);
    joinPath(self, plane);
    bumpHero(self);
    runEngine(self, plane);

    // Taken before takeHits, so a plane shot down in this frame begins to fall in the next.
    const bool flying = plane.hitPoints > 0;
    if (flying) {
        navigate(self, plane);
        strafe(self, plane);
    } else {
        // The target sinks faster than the plane can fly, 0.05 against about 0.03 a frame, so the
        // dive steepens.
        plane.flyTarget.y -= 0.05f;
    }

    RwV3d direction = steer(self, plane);
    if (flying) direction = circleHome(self, plane, direction);
    self->pos += direction * plane.flySpeed;
    // Nothing may touch self or its record after the deletion, hence the return.
    if (!flying && fall(self, plane)) return del_inst(self);

    pointAlong(self, direction);
    if (plane.propeller) turnPropeller(self, plane.propeller);
    takeHits(self, plane);
    if (level == kJackLevel && dorrelPuzzles.jackStage == kJackStageFinale) del_inst(self);
}

void planeClownDestroy(Instance* self) {
    auto& plane = record<PlaneClown>(self);
    if (plane.aliveCounter) --*plane.aliveCounter;
    stopSounds(plane);
    // Unhooked from the plane's frame before the propeller itself is dropped.
    if (plane.propeller) RwFrameRemoveChild(plane.propeller->frame);
    dropInstance(plane.propeller);
    // The instance has a path start record besides its own, and this is its destroyCode, so that
    // one is released here too.
    free_IDT_PATH_START_code(self);
}
