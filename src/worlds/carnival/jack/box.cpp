/*
 * Drives the box through a repeating cycle held in counters in the jack's record. boxCooldown
 * counts a wind-up, and when it reaches 0 takeNextAction starts a shower of pickups, a launch of
 * planes or the jack's own way out, in that order. The first two run as sequences that open the
 * lid, release something, close it and wind up again. Lid, crank and spring share easeStep, and
 * popIn refills the cycle once he is back inside.
 */
#include "worlds/carnival/jack/box.h"

#include <algorithm>
#include <utility>

#include "frame/clock.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "fx/pickups/pickup.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "world/animation.h"
#include "world/banks/sound_ids.h"
#include "world/level.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/jack/pickup_carrier.h"
#include "worlds/carnival/jack/scene.h"
#include "worlds/carnival/jack/spring.h"
#include "worlds/carnival/jack/state.h"
#include "worlds/carnival/plane_clown.h"

namespace {

constexpr int kWindUpFrames = 240;
constexpr int kLidFrames = 100;
constexpr int kMostPlanes = 4;

// Rises quickly from 0, and settles at 1.
constexpr auto easeTable = [] {
    std::array<float, kJackLastEaseStep + 1> table{};
    // Each entry closes 4 percent of the gap that is left: 0, 0.04, 0.0784 and so on. Dividing by
    // the last one makes the table end at exactly 1.
    for (std::size_t i = 1; i < table.size(); ++i) table[i] = table[i - 1] + 0.04f * (1.0f - table[i - 1]);
    const float last = table.back();
    for (float& entry : table) entry /= last;
    return table;
}();

// The lid and the crank.

void setPitch(Instance* object, float degrees) {
    if (!object) return;
    object->angX = degrees;
    posRotObject(object);
}

void turnCrankTo(Instance* crank, float degrees) {
    setPitch(crank, degrees);
    if (crank && framecnt % 64 == 0) {
        init_SoundFXCount(kBankSounds, crank->pos, kSoundJackCrank, kPositional, 60, 1.0f, 3.0f);
    }
}

void poseLidAndCrank(const Jack& jack) {
    setPitch(jack.lid, -260.0f * easeTable[jack.easeStep]);
    turnCrankTo(jack.crank, -720.0f * easeTable[jack.easeStep]);
}

void slam(const Jack& jack) {
    if (jack.lid) init_SoundFXCount(kBankSounds, jack.lid->pos, kSoundBoxSlam, kPositional, 48, 3.0f, 10.0f);
}

void openLid(const Instance* self, Jack& jack) {
    poseLidAndCrank(jack);
    // The sound plays on the first frame of an opening. closeLid arms it again, and the opening
    // arms the closing sound in turn.
    if (std::exchange(jack.lidSoundArmed, false)) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundJackOpen, kPositional, 91, 3.0f, 10.0f);
        jack.closeSoundArmed = true;
    }
    jack.easeStep = std::min(jack.easeStep + 1, kJackLastEaseStep);
}

// True when it was shut already.
bool closeLid(const Instance* self, Jack& jack) {
    poseLidAndCrank(jack);
    jack.lidSoundArmed = true;
    if (std::exchange(jack.closeSoundArmed, false)) {
        init_SoundFXDelay(kBankSounds, kSoundJackClose, self->pos, 111, 60, 3.0f, 20.0f);
    }
    // The pose is set before the step is lowered, so the shut pose is reached one call after the
    // slam, and that call returns true.
    if (jack.easeStep == 0) return true;
    if (--jack.easeStep == 0) slam(jack);
    return false;
}

// What comes out of the box.

RwV3d launchPoint() {
    const Instance* box = instanceAt(getClosestInstanceByName("jackBox", WorldMiddle));
    return box ? box->pos + kAxisY * 0.5f : WorldMiddle;
}

void launchPlane(Instance* self, Jack& jack, float yaw) {
    const int type = g_objTOC_findIndexForName("planeClown");
    Instance* plane = instanceAt(init_inst(launchPoint(), type, InstanceKind::Model, nullptr));
    if (!plane) return;
    plane->angY = yaw;
    position_object(plane);
    instSetup_planeClown(plane->index, {self, &jack.planesAlive});
    ++jack.planesAlive;
}

void launchPlanes(Instance* self, Jack& jack) {
    // A negative count asks for a full set of four, and is put to 0 first because each launch adds
    // one. With 0 to 3 in the air one more follows, with 4 none.
    if (jack.planesAlive < 0) {
        jack.planesAlive = 0;
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) launchPlane(self, jack, yaw);
    } else if (jack.planesAlive < kMostPlanes) {
        launchPlane(self, jack, 0.0f);
    }
}

void showerPickups(Instance*, Jack&) {
    const RwV3d point = launchPoint();
    for (int type = kPickupFire; type <= kPickupBounceShot; ++type) {
        Instance* carrier = instanceAt(init_inst(point, kUntyped, InstanceKind::Code, pickupCarrierCode));
        if (!carrier) continue;
        const RwV3d offset{2.5f * randOnePMNew(), 1.0f + 2.0f * randOneNew(), 2.5f * randOnePMNew()};
        record<PickupCarrier>(carrier) = {
            .lingerFrames = 920, .travelFrames = 120, .pickup = {}, .goal = point + offset};
        loadPickupCarrier(carrier, type);
    }
}

// Opens the lid, lets something out, and shuts it again.
void runSequence(Instance* self, Jack& jack, int& sequence, void (*release)(Instance*, Jack&)) {
    if (sequence > 0) {
        openLid(self, jack);
        // Positive values count the 100 frames of opening, and the release happens once, as the
        // count gets to 0. Negative values count the closing, and 0 means at rest.
        if (--sequence > 0) return;
        release(self, jack);
        sequence = -kLidFrames;
        jack.easeStep = kJackLastEaseStep;
    } else if (sequence < 0) {
        closeLid(self, jack);
        if (++sequence == 0) jack.boxCooldown = kWindUpFrames;
    }
}

void takeNextAction(Instance* self, Jack& jack) {
    setPitch(jack.crank, 0.0f);
    jack.easeStep = 0;
    // Each bit is cleared as it is used, so both actions come once per stay. He is in the box for
    // about 1120 frames: twice 240 + 100 + 100, then a last wind-up of 240.
    if (jack.boxAttacks & kBoxAttackPickups) {
        jack.boxAttacks &= ~kBoxAttackPickups;
        jack.pickupSequence = kLidFrames;
    } else if (jack.boxAttacks & kBoxAttackPlanes) {
        jack.boxAttacks &= ~kBoxAttackPlanes;
        jack.planeSequence = kLidFrames;
    } else {
        playAnimBlend(self, kJackPopOut);
        setAtomicFlags(self, kAtomicRender | kAtomicCollisionTest);
        if (jack.spring) setAtomicFlags(jack.spring, kAtomicRender);
    }
}

}  // namespace

void findLidAndCrank(Jack& jack) {
    jack.lid = findObjectsOfType<1>("jackLid").front();
    jack.crank = findObjectsOfType<1>("jackCrank").front();
    for (Instance* part : {jack.lid, jack.crank}) {
        if (part) lightMeOff(part);
    }
}

void hideJack(Instance* self, Jack& jack) {
    setAtomicFlags(self, 0);
    if (jack.spring) setAtomicFlags(jack.spring, 0);
}

void popOut(Instance* self, Jack& jack) {
    liftSpring(jack, easeTable[jack.easeStep]);
    if (std::exchange(jack.springSoundArmed, false)) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundJackStretch, kPositional, 120, 4.0f, 100.0f);
    }
    openLid(self, jack);
    if (animFinished(self)) playAnimBlend(self, kJackIdle);
}

void popIn(Instance* self, Jack& jack) {
    // He keeps this clip for as long as he is hidden, so the render flag tells whether he still
    // has to go in. Without the test the cooldown would be set again every frame and he would
    // never come out.
    if (!self->atomic || !(self->atomic->flags & kAtomicRender)) return;
    jack.springSoundArmed = true;
    dampSpring(jack);
    jack.headPitch *= kJackDamping;
    liftSpring(jack, easeTable[jack.easeStep]);
    if (!closeLid(self, jack)) return;
    slam(jack);
    hideJack(self, jack);
    jack.boxAttacks = kBoxAttackPickups | kBoxAttackPlanes;
    jack.boxCooldown = kWindUpFrames;
}

void runBox(Instance* self, Jack& jack) {
    runSequence(self, jack, jack.planeSequence, launchPlanes);
    runSequence(self, jack, jack.pickupSequence, showerPickups);
    if (dorrelPuzzles.jackStage != kJackStageFight || jack.boxCooldown <= 0) return;
    // Fifteen degrees over 240 frames make ten whole turns, so a crank that starts at 0 is back
    // there when takeNextAction resets it.
    if (jack.crank) turnCrankTo(jack.crank, jack.crank->angX - 15.0f);
    if (--jack.boxCooldown == 0) takeNextAction(self, jack);
}
