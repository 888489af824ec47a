/*
 * Runs an arc that climbs, widens and starts over, in spells of on and off time. The ladder object
 * keeps the clock and the height, and hands the two end points to a separate arc instance through
 * its Arc record. The arc's own callback then strings its nodes between those points with fresh
 * jitter. An unlit ladder is not deleted: its arc is parked out of the way.
 */
#include "worlds/factory/jacobs_ladder.h"

#include "frame/clock.h"
#include "frame/random.h"
#include "fx/ambient/electric_chain.h"
#include "fx/effect_steps.h"
#include "platform/engine/frame.h"
#include "world/banks/sound_ids.h"
#include "worlds/factory/factory_state.h"

namespace {

constexpr float kTopRise = 0.01f;
constexpr float kEarshot = 3.0f;
constexpr float kJitter = 0.9f * 0.0075f;

struct JacobsLadder {
    float ladderOnTime = 5.0f;  // seconds
    float ladderOffTime = 0.0f;
    float ladderClock = 0.0f;
    float ladderRise = 0.0f;
    InstanceRef ladderArc;
    bool ladderActive = false;
};

// Its distance is drawn before its direction: the other way round from RwV3dCreateRandPointInSph.
RwV3d jitter() {
    const float distance = kJitter * randOneNew();
    return randDirection() * distance;
}

void keepTime(JacobsLadder& ladder) {
    ladder.ladderClock += secondsPassed;
    if (ladder.ladderActive) {
        ladder.ladderRise += 0.001f * randOneNew();
        // Goes back to exactly 0, which the test for going out relies on. With an on time of 5, a
        // clock at 5.2 in mid-climb keeps the arc lit until this reset.
        if (ladder.ladderRise > kTopRise) ladder.ladderRise = 0.0f;
    }
    // It goes out only between two climbs.
    if (ladder.ladderActive && ladder.ladderClock > ladder.ladderOnTime && ladder.ladderRise == 0.0f) {
        ladder.ladderActive = false;
        ladder.ladderClock = 0.0f;
    } else if (!ladder.ladderActive && ladder.ladderClock > ladder.ladderOffTime) {
        ladder.ladderActive = true;
        ladder.ladderClock = ladder.ladderRise = 0.0f;
    }
    // Comes last so that it also undoes a relight made just above; without power the arc stays
    // dark whatever the clock says.
    if (level12_isPoweredDown()) ladder.ladderActive = false;
}

void placeArc(const Instance* self, const JacobsLadder& ladder) {
    auto& arc = record<Arc>(ladder.ladderArc);
    if (!ladder.ladderActive) {
        arc.arcStart = arc.arcEnd = kParkedPosition;
        return;
    }
    const RwMatrix& axes = self->frame->matrix;
    const RwV3d middle = self->pos + axes.at * (self->scale.y * ladder.ladderRise);
    // The width grows with the height. With an x scale of 50 and a rise of 0.01 each half is 0.25,
    // and at rise 0 both ends meet at the object's position.
    const RwV3d half = axes.right * (0.5f * self->scale.x * ladder.ladderRise);
    arc.arcStart = middle + half;
    arc.arcEnd = middle - half;
}

}  // namespace

void instSetup_jladder(int slot) {
    Instance* self = &inst[slot];
    self->code = jLadderCode;
    auto& ladder = record<JacobsLadder>(self) = {};
    ladder.ladderClock = ladder.ladderOnTime * randOneNew();
    if (!self->frame) return;

    // Serves only to create the arc; placeArc replaces both ends once the ladder runs.
    const RwV3d half = self->frame->matrix.right * (kTopRise * self->scale.x);
    ladder.ladderArc = InstanceRef::fromSlot(gen_arc(self->pos + half, self->pos - half, 17, kArcColour, false, 0.01f));
    // Takes the place of the arc's usual callback, so the nodes follow the ladder's end points.
    if (ladder.ladderArc) ladder.ladderArc->code = jLadderArcCode;
}

void jladder_PropsSetup(Instance* self, bool on, float onTime, float offTime, float, float) {
    auto& ladder = record<JacobsLadder>(self);
    ladder.ladderActive = on;
    ladder.ladderOnTime = onTime;
    ladder.ladderOffTime = offTime;
    // A random start within the current spell keeps ladders with equal times from flickering in
    // step.
    ladder.ladderClock = (on ? onTime : offTime) * randOneNew();
}

void jLadderCode(Instance* self) {
    auto& ladder = record<JacobsLadder>(self);
    // Runs before keepTime, so the sound follows the state that the frame before left.
    if (ladder.ladderActive) {
        makeSound(self, kSoundJacobsLadder, kEarshot, 0.75f, 0.5f);
    } else {
        stopChannel(self->sound3d);
    }
    // Without an arc the clock stands still too, so the ladder stays in the state it was set up
    // with.
    if (!ladder.ladderArc) return;
    keepTime(ladder);
    placeArc(self, ladder);
}

void jLadderArcCode(Instance* self) {
    const auto& arc = record<Arc>(self);
    // The first and last nodes sit exactly on the end points and only those between are jittered.
    // In a group of 5, last is 4 and node 2 lies at 2/4, halfway.
    const int last = self->groupLength - 1;
    for (const std::span<Particle> nodes : liveGroups(self)) {
        nodes.front().pos = arc.arcStart;
        nodes.back().pos = arc.arcEnd;
        for (int i = 1; i < last; ++i) {
            // Multiplied before it divides, as along the other arcs.
            const RwV3d onLine =
                arc.arcStart + (arc.arcEnd - arc.arcStart) * static_cast<float>(i) / static_cast<float>(last);
            nodes[i].pos = onLine + jitter();
            nodes[i].rgba.alpha = 255;
        }
    }
}
