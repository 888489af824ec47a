/*
 * Runs a booth's line of targets as two kinds of object. The spawner finds its track on its first
 * frame, then counts frames and sends out a target whenever the interval has passed. A target
 * keeps a reference to its spawner and reads the track, the hit counter and the hero's side from
 * the spawner's record. It goes from flipping up to riding to flipping down, and a hit adds a
 * sideways fall on top of that.
 */
#include "worlds/carnival/gallery_target.h"

#include "enemies/common/path_start.h"
#include "frame/maths.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"
#include "world/waypoints.h"
#include "worlds/carnival/parts.h"

namespace {

constexpr float kUpsideDown = 180.0f;
constexpr float kFallenTilt = -90.0f;
constexpr float kActiveDistance = 5.0f;

enum class TargetState { Running = 1, FlippingDown, FlippingUp };

struct Target {
    float progress = 0.0f;  // along the track, 0..1
    float tilt = 0.0f;
    InstanceRef spawner;
    TargetState targetState = TargetState::FlippingUp;
    TargetKind targetKind = TargetKind::Bull;
    bool knocked = false;
};

void sendTarget(Instance* self, const TargetSpawner& spawner) {
    const AiPathNode& start = *spawner.trackStart;
    const char* type = spawner.targetKind == TargetKind::Duck ? "targ_duck" : "targ_bull";
    Instance* made = createPart(type, start.position, start.scale, start.rotation);
    if (!made) return;
    // The kind and the spawner are written after the object is made, because the target's own
    // setup resets the whole record.
    auto& target = record<Target>(made);
    target.targetKind = spawner.targetKind;
    target.spawner = self;
    posRotObject(made);
}

void flipUp(Instance* self, Target& target, const AiPathNode& start) {
    self->angX -= 1.0f;
    if (self->angX > 360.0f) self->angX -= 360.0f;
    // The target starts half a turn over and loses one degree a frame. With a track pitch of 0 it
    // goes from 180 down to -1 and then begins its ride, which sets the exact track angles again.
    if (!(self->angX < start.rotation.x)) return;
    target.progress = 0.0f;
    target.targetState = TargetState::Running;
}

// Bursts and the ghost wave would clear the whole track at once, so they knock nothing down.
void takeHits(Instance* self, Target& target, const TargetSpawner& spawner) {
    // A target that is already falling takes no second hit, so it adds at most one to the counter.
    if (target.knocked || !self->visible || self->camDist > kActiveDistance) return;
    const int damage = hitByDorrelWeapons(self->pos + kAxisY * self->bboxMax.y, self, 0.5f * self->radius);
    if (damage <= 0 || damage >= kDamageChargedShot) return;
    target.knocked = true;
    if (spawner.hitCounter) ++*spawner.hitCounter;
    if (target.targetKind == TargetKind::Bull) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundTargetPing, kPositional, 44, 4.0f, 100.0f);
    } else {
        init_SoundFXDelay(kBankSounds, kSoundDuck, self->pos, 42, 10, 5.0f, 100.0f);
    }
}

void rideTrack(Instance* self, Target& target, const TargetSpawner& spawner) {
    takeHits(self, target, spawner);
    // A bull needs 121 frames for the track, since 121 * 0.0083 is just over 1, and a duck needs
    // 201.
    target.progress += target.targetKind == TargetKind::Bull ? 0.0083f : 0.00498f;
    self->pos = RwV3dLerp(spawner.trackEnd->position, spawner.trackStart->position, target.progress);
    setAngles(self, spawner.trackStart->rotation + kAxisZ * target.tilt);
    if (target.progress > 1.0f) {
        target.progress -= 1.0f;
        target.targetState = TargetState::FlippingDown;
    }
}

void flipDown(Instance* self, const Target& target, const AiPathNode& start) {
    self->angX -= 1.0f;
    if (self->angX < 0.0f) self->angX += 360.0f;
    self->angZ = start.rotation.z + target.tilt;
    // With a track pitch of 0 the angle wraps from 0 to 359 and falls on to 179, where the target
    // is upside down again and is deleted.
    if (self->angX < start.rotation.x + kUpsideDown) del_inst(self);
}

}  // namespace

void dffSetup_shootgal() {
    g_objTOC_loadDffByName("targ_duck");
    g_objTOC_loadDffByName("targ_bull");
}

void instSetup_shootgal(int slot, TargetKind kind) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    dffSetup_shootgal();
    auto& spawner = record<TargetSpawner>(self);
    spawner.targetKind = kind;
    spawner.spawnInterval = kind == TargetKind::Duck ? 60 : 100;
    self->code = shootgal_firstFrameCode;
}

void shootgal_firstFrameCode(Instance* self) {
    // The lookup needs the path name, so it comes before the path start is freed.
    const AiPathNode* start = hasPath(self) ? findWaypoint(record<PathStart>(self).aiPathName) : nullptr;
    free_IDT_PATH_START_code(self);
    // A track needs both its ends, so a spawner without a first neighbour deletes itself.
    if (!start || start->links.empty() || !start->links.front().neighbour) return del_inst(self);

    auto& spawner = record<TargetSpawner>(self);
    spawner.trackStart = start;
    spawner.trackEnd = start->links.front().neighbour;
    self->code = shootgal_code;
    self->pos = start->position;
    self->scale = start->scale;
    setAngles(self, start->rotation);
    posRotObject(self);
}

void shootgal_code(Instance* self) {
    auto& spawner = record<TargetSpawner>(self);
    // The count has to pass the interval, not just reach it, so a duck comes every 61 frames and a
    // bull every 101.
    if (++spawner.spawnCounter > spawner.spawnInterval) {
        spawner.spawnCounter = 0;
        sendTarget(self, spawner);
    }
    spawner.heroInFront = dorrelInst && dot(dorrelInst->pos - self->pos, self->frame->matrix.right) < 0.0f;
}

void instSetup_shootingGalleryTarget(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->flags |= kFlagVisibilityTested;
    record<Target>(self) = {};
    self->code = sgalTarg_code;
    self->angX += kUpsideDown;
}

void sgalTarg_code(Instance* self) {
    auto& target = record<Target>(self);
    const auto* spawner = findRecord<TargetSpawner>(target.spawner);
    // The track belongs to the spawner's record, so a target can't go on without its spawner.
    if (!spawner || !spawner->trackStart) return del_inst(self);
    setAtomicFlags(self, spawner->heroInFront ? kAtomicRender | kAtomicCollisionTest : 0);

    // The fall takes 18 frames at 5 degrees each, and goes on even if the target reaches the end
    // of its track meanwhile.
    if (target.knocked) {
        target.tilt -= 5.0f;
        if (target.tilt <= kFallenTilt) return del_inst(self);
    }
    switch (target.targetState) {
    case TargetState::FlippingUp: flipUp(self, target, *spawner->trackStart); break;
    case TargetState::Running: rideTrack(self, target, *spawner); break;
    case TargetState::FlippingDown: flipDown(self, target, *spawner->trackStart); break;
    }
    posRotObject(self);
}
