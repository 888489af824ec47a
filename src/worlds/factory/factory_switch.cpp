/*
 * Turns spirit blasts into switch bits, and switch bits into motion. A part that is shot flips its
 * bit in the live mask and starts its own drive; the controller then publishes the change, and
 * each follower of that number starts or winds down its drive. What an earlier visit left on is
 * handled first: such parts are put at rest and cut loose from their switch. A machine scene parks
 * the hero until it is ended.
 */
#include "worlds/factory/factory_switch.h"

#include "frontend/quest_progress.h"
#include "hero/damage.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "script/object_catalogue.h"
#include "world/collision/spheres.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/factory/factory_motion.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/factory_state.h"

namespace {

constexpr float kBlastRadius = 0.08f;

void giveHero(InstanceCode code) {
    if (dorrelInst) dorrelInst->code = dorrelInst->savedCode = code;
}

// A power switch that was shot just before the hero left has finished nothing, so he needs it again.
bool isSpent(int number) {
    // With both bits saved as on but the power quest not done, the hatch is spent and the power
    // switch can be shot again.
    const bool staysThrown = number == kSwitchHatch || (number == kSwitchPowerDown && isQuestDone(kQuestFactoryPower));
    return staysThrown && g_factory.wasOn(number);
}

void toggle(Instance* self, FactoryObject& part) {
    g_factory.liveMask ^= switchBit(part.switchId);
    if (g_factory_getSwitch(part.switchId)) {
        if (part.switchId == kSwitchPowerDown)
            init_SoundFXCount(kBankSounds, self->pos, kSoundPowerDown, kPositional, 135, 3.0f, 10.0f);
        if (part.switchId == kSwitchHatch)
            init_SoundFXCount(kBankSounds, self->pos, kSoundHatchOpen, kPositional, 174, 3.0f, 10.0f);
    }
    // A negative count is left alone and so never runs out, while a positive one stops at 0, where
    // the part no longer answers to shots.
    if (part.switchUses > 0) --part.switchUses;
    g_factory.lastSwitch = self;
    part.driveState = FactoryDrive::SpinningUp;
    if (part.switchId == kSwitchHatch) playMachineScene("watch_hatch");
}

// Uses the follower's meaning of switchUses and switchParam, not the switch's.
void follow(FactoryObject& part) {
    const int mode = part.switchUses;
    if (mode < 0) {
        // A part already winding down counts as stopped, so a second change in mid-stop starts it
        // again.
        const bool stopped = part.isResting() || part.driveState == FactoryDrive::WindingDown;
        part.driveState = stopped ? FactoryDrive::SpinningUp : FactoryDrive::WindingDown;
    } else if ((mode != 0) == g_factory_getSwitch(part.parentSwitch)) {
        // Mode 0 gets here when the parent is off, and a positive mode when it is on. The exact
        // comparison works because the value was converted from a whole number.
        part.driveState = part.switchParam == 1.0f ? FactoryDrive::SpinningUp : FactoryDrive::WindingDown;
    }
}

}  // namespace

bool factoryObj_wasThisSwitchToggled(Instance* self) {
    auto& part = record<FactoryObject>(self);
    if (part.switchId < 0) return false;
    if (isSpent(part.switchId)) {
        // Forgetting the number makes the first test above end this call early from the next frame
        // on.
        part.switchId = kNoFactoryId;
        part.switchUses = 0;
        factoryObj_restRotAt(self, MotionEnd::From);
        return false;
    }
    // A switch must be at rest to be shot, so one blast cannot toggle it again while it is still
    // turning.
    if (part.switchUses == 0 || part.switchKind != FactorySwitchKind::ShootMe || !part.isResting()) return false;

    Instance* blast = findBlastAboveBase(self, part.switchParam);
    if (!blast || !takeBlastOnContact(self, blast)) return false;
    toggle(self, part);
    return true;
}

bool factoryObj_wasParentSwitchToggled(Instance* self) {
    auto& part = record<FactoryObject>(self);
    if (part.parentSwitch < 0) return false;
    if (part.parentSwitch == kSwitchHatch && g_factory.wasOn(kSwitchHatch)) {
        // The hatch was opened on an earlier visit, so its followers take their end pose at once
        // and stop listening.
        part.switchId = part.parentSwitch = kNoFactoryId;
        factoryObj_restRotAt(self, MotionEnd::From);
        factoryObj_restPosAt(self, MotionEnd::From);
        return false;
    }
    // In the first frames these doors take their pose from the saved mask and return before any
    // change is followed. An open door is then cut loose; a closed one keeps its parent and can
    // still open later.
    if (g_factory.startCountdown > 0 && self->tocIndex == g_objTOC_findIndexForName("sdoorb")) {
        const bool open = g_factory.wasOn(kSwitchPowerDown);
        if (open) part.switchId = part.parentSwitch = kNoFactoryId;
        factoryObj_restRotAt(self, open ? MotionEnd::From : MotionEnd::To);
        return false;
    }
    if (!(g_factory.changedMask & switchBit(part.parentSwitch))) return false;
    follow(part);
    return true;
}

Instance* findBlastAboveBase(Instance* self, float radius) {
    Instance* blast = hitSpiritBlastSphere(self, radius);
    if (!blast) return nullptr;
    // Clears the link so that the blast stays free if it turns out to be too low or to miss the
    // geometry; takeBlastOnContact sets it again on a real hit.
    blast->hitLink = nullptr;
    // A part at y 5 whose box reaches down to -0.5 accepts blasts above 4.5.
    return blast->pos.y > self->pos.y + self->bboxMin.y ? blast : nullptr;
}

bool takeBlastOnContact(Instance* self, Instance* blast) {
    if (!collideAtomObj(self, blast->pos, kBlastRadius)) return false;
    blast->hitLink = self;
    return true;
}

void playMachineScene(std::string_view label) {
    globalTomAnim_playLabel(label);
    giveHero(playerWaitCode);
}

void endMachineScene() {
    globalTomAnim_stop();
    giveHero(playerCode);
}
