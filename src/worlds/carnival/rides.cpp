/*
 * Sets up the two big rides and turns them each frame, along with a few lights and sounds. A hub
 * creates its parts through addParts, which gives each one a reference to the hub and an index.
 * From then on the part's own code reads the hub's angles and position, works out its place from
 * the index and writes its matrix through placePart. A part without a hub is not placed at all.
 */
#include "worlds/carnival/rides.h"

#include "frame/maths.h"
#include "platform/engine/frame.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/texture_swap.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/parts.h"

namespace {

constexpr int kArms = 5;
constexpr int kSeats = 12;
constexpr float kArmOffset = 0.155f;
constexpr float kWheelRadius = 1.4f;

// An arm or a seat.
struct RidePart {
    InstanceRef hub;
    int hubIndex = -1;

    // The parts are spread evenly: index 2 of 5 stands at 360 / 5 * 2 = 144 degrees.
    float degreesRound(int parts) const { return 360.0f / static_cast<float>(parts) * static_cast<float>(hubIndex); }
};

void addParts(Instance* hub, std::string_view typeName, int count) {
    for (int i = 0; i < count; ++i) {
        // The part setups clear this record, so the hub and index have to be written after them.
        if (Instance* part = createPart(typeName, hub->pos, hub->scale, {})) record<RidePart>(part) = {hub, i};
    }
}

// The base object's steps run singly here, where the hubs call objB_calc; the parts then get their
// matrix from placePart.
void swing(Instance* self) {
    objB_setHasCollisionBeenChecked(self, false);
    objB_calcActive(self);
    objB_calcRot(self);
    objB_checkPlayerCollision(self);
}

void placePart(Instance* self, const RwMatrix& aboutHub, const Instance* hub) {
    // Factors apply from left to right: the part's own tilt first, then its place about the hub,
    // then the hub's position. The matrix is rebuilt whole each frame, so no error builds up.
    self->frame->matrix = rotationMatrix(kAxisZ, self->angZ) * aboutHub * translationMatrix(hub->pos);
    // Keeps the instance's position in step with the matrix just written.
    self->pos = self->frame->matrix.pos;
}

}  // namespace

void instSetup_pRide(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->code = lvl06_pRide_code;
    // Raised before the arms and the sound are made, since both take this position.
    self->pos.y += 0.12f;
    objB_setupRotConst(self, {0.0f, 360.0f, 0.0f}, 15.0f);
    objB_setTestForCollision(self, true);
    lightMeOff(self);
    createObjTextureSwapInst(self, "lights", 20);
    addParts(self, "planearm", kArms);
    init_SoundFX(self->pos, kSoundPlaneRide, kBankSounds, 5.0f, 0.6f, 2.0f);
}

void lvl06_pRide_code(Instance* self) { objB_calc(self); }

void instSetup_pArm(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->code = lvl06_pArm_code;
    lightMeOff(self);
    record<RidePart>(self) = {};
    objB_setupRotSpaz(self, {0.0f, 0.0f, 25.0f}, {0.0f, 0.0f, -10.0f}, 10.0f);
    objB_setTestForCollision(self, true);
}

void lvl06_pArm_code(Instance* self) {
    swing(self);
    const auto& arm = record<RidePart>(self);
    if (!arm.hub) return;
    // With the hub turned to 10 degrees and its angX at 0, arm 2 gets 90 + 10 + 144 = 244.
    const float bearing = 90.0f + arm.hub->angY + arm.hub->angX + arm.degreesRound(kArms);
    placePart(self, translationMatrix({kArmOffset, 0.0f, 0.0f}) * rotationMatrix(kAxisY, bearing), arm.hub);
}

void instSetup_fWheel(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->code = lvl06_fWheel_code;
    objB_setupRotConst(self, {360.0f, 0.0f, 0.0f}, 20.0f);
    objB_setTestForCollision(self, false);
    lightMeOff(self);
    createObjTextureSwapInst(self, "light", 30);
    addParts(self, "fseat", kSeats);
    init_SoundFX(self->pos, kSoundFerrisWheel, kBankSounds, 3.0f, 0.75f, 2.0f);
}

void lvl06_fWheel_code(Instance* self) {
    objB_calc(self);
    // The pace is 0 within 2 of the camera and full from 7 on. At 4 it is 2, which gives 72
    // degrees per period against 180 at most.
    const float pace = clampTo(self->camDist - 2.0f, 0.0f, 5.0f);
    // Set after objB_calc, so it counts from the next frame, and it replaces the rotation given in
    // the setup.
    objB_setupRotConst(self, {36.0f * pace, 0.0f, 0.0f}, 5.0f);
}

void instSetup_fSeat(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    self->code = lvl06_fSeat_code;
    lightMeOff(self);
    record<RidePart>(self) = {};
    objB_setupRotSpaz(self, {20.0f, 0.0f, 0.0f}, {-20.0f, 0.0f, 0.0f}, 5.0f);
    objB_setTestForCollision(self, false);
}

// The seat is turned back by as much as the wheel carries it round, so it stays upright.
void lvl06_fSeat_code(Instance* self) {
    swing(self);
    const auto& seat = record<RidePart>(self);
    if (!seat.hub) return;
    // Seat 3 with the wheel at 10 degrees is carried 100. It is turned by -100, moved out to the
    // rim and turned by +100, so only its own swing in angX remains.
    const float carried = seat.hub->angX + seat.degreesRound(kSeats);
    const RwMatrix onRim = rotationMatrix(kAxisX, self->angX - carried) *
                           translationMatrix({0.0f, 0.0f, kWheelRadius}) * rotationMatrix(kAxisX, carried);
    placePart(self, onRim * rotationMatrix(kAxisY, seat.hub->angY), seat.hub);
}

void instSetup_stringl(int slot) {
    if (Instance* self = instanceAt(slot)) createObjTextureSwapInst(self, "lights", 14);
}

void instSetup_boothl(int slot) {
    if (Instance* self = instanceAt(slot)) createObjTextureSwapInst(self, "glight", 15);
}

void lvl6_tunnel_instSetup(int slot) {
    if (Instance* self = instanceAt(slot)) init_SoundFX(self->pos, kSoundTunnelLoop, kBankSounds, 4.0f, 1.0f, 2.0f);
}

void lvl6_objB_switchWasToggled_playSound(Instance* self) { objB_getSwitchId(self); }
