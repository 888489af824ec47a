/*
 * Builds a body with four limbs that are instances of their own, and moves them once a frame.
 * instSetup_bwasp makes the limbs and keeps them in the BigWasp record. After that,
 * bwasp_callbackCode has bwasp_animate bob the body and set the limbs on it, and then places the
 * body itself. Far from the camera the limbs are parked instead.
 */
#include "enemies/wasp/big_wasp.h"

#include "enemies/wasp/big_wasp_states.h"
#include "enemies/wasp/flight.h"
#include "frame/clock.h"
#include "frame/maths.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"

namespace {

constexpr float kLimbRange = 5.0f;  // from the camera
constexpr float kSwingSpeed = 35.0f;
constexpr float kWidestSwing = 25.0f;

enum class LegSide { Right = 0, Left = 1 };

struct WaspLeg {
    float swingAngle = 0.0f;
    float swingRate = 0.0f;  // back toward hanging straight
    LegSide legSide = LegSide::Right;
};

Instance* createLeg(const Instance* body, std::string_view type, LegSide side) {
    Instance* leg = createWaspLimb(body, type, 255, 100);
    if (leg) record<WaspLeg>(leg).legSide = side;
    return leg;
}

}  // namespace

bool scriptExe_setupAs_bwasp(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) {
        for (const char* limb : {"bwasp_wingl", "bwasp_wingr", "bwasp_legsl", "bwasp_legsr"})
            g_objTOC_loadDffByName(limb);
        loadWaspShotTexture();
    }
    if (phase == SetupPhase::Setup) {
        instSetup_bwasp(index);
        inst[index].flags |= kFlagHomingTarget;
    }
    return true;
}

void instSetup_bwasp(int slot) {
    Instance* self = &inst[slot];
    self->code = bwasp_callbackCode;
    self->destroyCode = bwasp_destroyCode;
    self->flags |= kFlagVisibilityTested;

    auto& wasp = record<Wasp>(self);
    startBobbing(wasp);
    wasp.waspRoutine = bwaspState_idle;
    // The order is that of BigWasp's fields: left wing, right wing, left leg, right leg.
    record<BigWasp>(self) = {
        createWaspWing(self, "bwasp_wingl"),
        createWaspWing(self, "bwasp_wingr"),
        createLeg(self, "bwasp_legsl", LegSide::Left),
        createLeg(self, "bwasp_legsr", LegSide::Right),
    };
}

void bwasp_callbackCode(Instance* self) {
    bwasp_animate(self);
    posRotObject(self);
}

void bwasp_destroyCode(Instance* self) {
    for (Instance* limb : record<BigWasp>(self).limbs()) del_inst(limb);
}

void bwasp_animate(Instance* self) {
    const auto& big = record<BigWasp>(self);
    if (self->camDist > kLimbRange) {
        // putOnBody fetches the limbs back once the camera is within 5 again. Until then the body
        // does not bob either.
        for (Instance* limb : big.limbs()) parkWaspPart(limb);
        return;
    }
    bob(self, record<Wasp>(self));
    beatWing(big.leftWingSlot, self);
    beatWing(big.rightWingSlot, self);
    wasp_legCode(self, big.leftLegSlot);
    wasp_legCode(self, big.rightLegSlot);
}

void wasp_legCode(const Instance* body, Instance* leg) {
    if (!leg) return;
    auto& swing = record<WaspLeg>(leg);
    // The leg is still where the body was in the frame before.
    const float rising = rsgn(body->pos.y - leg->pos.y);
    putOnBody(leg, body);

    swing.swingAngle += kSwingSpeed * secondsPassed * (swing.legSide == LegSide::Left ? -rising : rising);
    // Left and right legs swing opposite ways. In a frame of 1/60 s the bob turns a leg by 0.58
    // degrees and the pull toward straight takes back 0.4 of that, so a right leg at 10 goes to
    // 10.35 while the body rises.
    swing.swingRate = -0.4f * rsgn(swing.swingAngle);
    swing.swingAngle += kSwingSpeed * secondsPassed * swing.swingRate;
    swing.swingAngle = clampTo(swing.swingAngle, -kWidestSwing, kWidestSwing);
    // putOnBody has just reset angZ to the body's, so the swing does not pile up from frame to
    // frame.
    leg->angZ += swing.swingAngle;
    posRotObject(leg);
}
