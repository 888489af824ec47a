/*
 * Sinks a delivered weight together with its target, and opens the door that this unlocks.
 * weightCode runs until the weight is delivered, then hands over to weightDropCode, which lets it
 * fall, lands it once and sinks it. Landing raises the door's trigger and puts the hero into
 * playerWaitCode; slidedoorCode does nothing until that trigger is set, and gives him playerCode
 * back when the slide ends. The two ends must be kept in step, or he stays held.
 */
#include "worlds/spirit/ship/weight.h"

#include "frontend/hints.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "world/waypoints.h"
#include "worlds/spirit/ship/carrying.h"

namespace {

constexpr float kActiveRange = 4.5f;
constexpr float kHintRange = 0.4f;
constexpr float kSinkSpeed = 0.0003f;
constexpr float kSinkDepth = 0.04f;
constexpr float kSlideSpeed = 0.002f;

struct Weight {
    float restHeight = 0.0f;
    int doorTypeIndex = kNoType;
    int sinkDelay = 0;
};

struct SlideDoor {
    bool slideTrigger = false;
};

void land(Instance* self, Weight& weight) {
    weight.restHeight = self->pos.y;
    weight.sinkDelay = 0;
    // From here weightDropCode takes its sinking branch and no longer steps the fall, so the
    // landing happens once.
    record<Carriable>(self).carryState = CarryState::Sinking;
    setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);

    globalTomAnim_playLabel("slidedoor");
    // Both the running code and the saved one are replaced; finishSlide is what undoes this.
    dorrelInst->code = dorrelInst->savedCode = playerWaitCode;
    for (Instance* door : instancesOfType(weight.doorTypeIndex)) {
        record<SlideDoor>(door).slideTrigger = true;
        break;
    }
}

void lower(Instance* object) {
    if (!object) return;
    object->pos.y -= kSinkSpeed;
    positionObject(object);
}

// Lowers weight and target together by 0.0003 a call until the weight is more than 0.04 below
// restHeight, about 134 calls. sinkDelay is 0 after landing, so the first call already moves them.
void sink(Instance* self, Carriable& load, Weight& weight) {
    if (--weight.sinkDelay >= 0) return;

    lower(self);
    lower(load.targetIndex);
    if (self->pos.y < weight.restHeight - kSinkDepth) {
        load.carryState = CarryState::Sunk;
        self->code = nullptr;
    }
}

void grind(Instance* door) {
    if (door->sound3d == kNoChannel) {
        door->sound3d = create3dSound(sounds[kSoundStoneGrind], 1.0f, 100.0f);
    } else {
        const ScopedSoundVolume unducked(FX_ORIGINAL_VOLUME);
        update3dSound(door->sound3d, door->pos);
    }
}

void finishSlide(Instance* door) {
    door->code = nullptr;
    globalTomAnim_stop();
    dorrelInst->code = dorrelInst->savedCode = playerCode;
    stopChannel(door->sound3d);
    init_SoundFXCount(kBankSounds, door->pos, kSoundStoneDoorStop, kPositional, 52, 3.0f, 100.0f);
}

}  // namespace

void script_setupWeight(Instance* self) {
    setUpCarriable(self, "weighttarget", weightCode);
    record<Weight>(self).doorTypeIndex = g_objTOC_findIndexForName("slidedoor");
}

void weightCode(Instance* self) {
    if (self->camDist > kActiveRange) return;
    if (self->camDist < kHintRange && !(dorrelStats.hintsSeen & kHintSeenWeight)) {
        dorrelStats.hintsSeen |= kHintSeenWeight;
        createInfoSphere(kInfoWeight, self->pos);
    }
    if (!stepCarrying(self)) return;

    letGo(self, 0.005f, weightDropCode);
    init_SoundFXCount(kBankSounds, self->pos, kSoundSecret, kPositional, 160, 3.0f, 100.0f);
    self->pos = record<Carriable>(self).targetIndex->pos + kAxisY * 0.1f;
    posRotObject(self);
}

void weightDropCode(Instance* self) {
    auto& load = record<Carriable>(self);
    auto& weight = record<Weight>(self);
    if (load.carryState == CarryState::Sinking) {
        sink(self, load, weight);
    } else if (stepFalling(self, 0.0f, 0.01f)) {
        land(self, weight);
    }
}

void script_setupSlidedoor(Instance* self) { self->code = slidedoorCode; }

// Without its waypoint the door stays where it is, and the hero is freed at once.
void slidedoorCode(Instance* self) {
    if (!record<SlideDoor>(self).slideTrigger) return;
    grind(self);

    const AiPathNode* node = findWaypoint("AI Node23");
    // Only x and z come from the waypoint, so the door keeps its own height.
    const RwV3d goal = node ? RwV3d{node->position.x, self->pos.y, node->position.z} : self->pos;
    RwV3d direction = goal - self->pos;
    // The length returned is the distance left. A step of 0.002 cannot jump over the 0.02 window,
    // inside which the door snaps to the goal; a slide of 1 unit takes about 490 steps.
    if (RwV3dNormalize(direction) < 0.02f) {
        self->pos = goal;
        finishSlide(self);
    } else {
        self->pos += direction * kSlideSpeed;
    }
    posRotObject(self);
}
