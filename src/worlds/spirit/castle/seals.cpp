/*
 * Steps one seal per call: it follows its carrier, appears once questNum reaches kPhaseFirstQuest,
 * and within range looks for a blast of a type that breaks its kind. A hit lowers the door's count
 * for that kind, hides the seal and clears its code. isStandingSeal() goes by that code pointer,
 * so each kind has its own code function and a broken seal stops counting at once.
 */
#include "worlds/spirit/castle/seals.h"

#include "fx/shots/spirit_blast.h"
#include "hero/companions/quest_engine.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/rider.h"
#include "worlds/spirit/castle/castle_doors.h"
#include "worlds/spirit/trials/obstacle.h"

namespace {

constexpr float kActiveRange = 5.0f;
constexpr float kHitRadius = 0.15f;

bool breaksUnder(SealKind kind, ShotType shot) {
    if (kind == SealKind::Ice) return shot == kShotFire;
    if (kind == SealKind::Fire) return shot == kShotIce;
    return shot != kShotIce && shot != kShotFire && shot != kShotCharged;
}

void ride(Instance* self) {
    const Instance* carrier = carrierOf(self);
    if (!carrier) return;
    // A turret leaves its displacement for the frame in vel, so adding it keeps the seal's offset
    // from the turret.
    self->pos += carrier->vel;
    posRotObject(self);
}

void findBlast(Instance* self, SealKind kind) {
    for (Instance* blast : listedObjects()) {
        if (blast->code != spiritBlastCode || !breaksUnder(kind, record<SpiritBlast>(blast).type())) continue;
        if (!(objRange(self, blast) < kHitRadius)) continue;
        self->hitLink = blast;
        if (!blast->hitLink) blast->hitLink = self;
        return;
    }
}

void shatter(Instance* self, Seal& seal) {
    self->hitLink = nullptr;
    // The link is empty until a door has counted the seal; then there is no count to lower.
    if (CastleDoor* door = findRecord<CastleDoor>(seal.sealDoor)) --door->sealsLeft(seal.sealKind);
    burstTarget(self, 2.0f, 5.0f);
    seal.sealBroken = true;
    setAtomicFlags(self, 0);
    ++dorrelPuzzles.sealsBroken;
    self->code = nullptr;
}

void runSeal(Instance* self, SealKind kind) {
    auto& seal = record<Seal>(self);
    // Comes before the quest test, so that a hidden seal keeps up with its carrier and appears in
    // the right place.
    ride(self);
    if (questNum < kPhaseFirstQuest) return;
    setAtomicFlags(self, kAtomicRender);
    if (self->camDist > kActiveRange || seal.sealBroken) return;
    findBlast(self, kind);
    if (self->hitLink) shatter(self, seal);
}

}  // namespace

void lvl10Seal_initInst(int slot, SealKind kind) {
    // Indexed by SealKind, so the order must match the enum: Ice is 1 and picks lvl10Seal_iceCode.
    constexpr InstanceCode kCodes[] = {lvl10Seal_normalCode, lvl10Seal_iceCode, lvl10Seal_fireCode};
    Instance* self = &inst[slot];
    record<Seal>(self).sealKind = kind;
    setAtomicFlags(self, 0);
    self->code = kCodes[static_cast<int>(kind)];
}

void lvl10Seal_normalCode(Instance* self) { runSeal(self, SealKind::Normal); }
void lvl10Seal_iceCode(Instance* self) { runSeal(self, SealKind::Ice); }
void lvl10Seal_fireCode(Instance* self) { runSeal(self, SealKind::Fire); }

bool isStandingSeal(const Instance* object) {
    const InstanceCode code = object->code;
    return code == lvl10Seal_normalCode || code == lvl10Seal_iceCode || code == lvl10Seal_fireCode;
}
