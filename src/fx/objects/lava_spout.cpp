#include "fx/objects/lava_spout.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/pickups/pickup.h"
#include "script/generic/appearance.h"
#include "worlds/medieval/lava.h"

namespace {

constexpr int kMostActive = 3;
constexpr int kSplashes = 8;

constexpr std::uint32_t kFlagHead = 0x1;
constexpr std::uint32_t kFlagActivated = 0x2;

struct Spout {
    InstanceRef next;
    InstanceRef head;
    int activeSpouts = 0;  // these two on the head only
    int spoutCount = 0;
    int countdown = 0;
    InstanceRef thrown;
    float riseSpeed = 0.0f;  // of a pickup; a lava ball flies by itself
};

struct Prize {
    float below;  // of a roll of 0..150; what is left over throws a lava ball
    PickupType type;
};

constexpr Prize kPrizes[] = {{30.0f, kPickupFire},   {60.0f, kPickupIce},  {68.0f, kPickupDoubleShot},
                             {72.0f, kPickupHoming}, {80.0f, kPickupLife}, {85.0f, kPickupSpeed},
                             {100.0f, kPickupPower}};

void erupt(const Instance* self, Spout& spout) {
    const float roll = 150.0f * randOneNew();
    throwLavaSplats(self->pos, kSplashes);
    for (const Prize& prize : kPrizes) {
        if (roll >= prize.below) continue;
        spout.thrown = InstanceRef::fromSlot(initPickup(self->pos, prize.type, 0, nullptr));
        spout.riseSpeed = 0.027f;
        // As its own carrier it keeps its frame wherever the spout lifts it.
        if (spout.thrown) record<Pickup>(spout.thrown).carrierInst = spout.thrown;
        return;
    }
    spout.thrown = InstanceRef::fromSlot(createLavaBall(self->pos, {0.0f, 0.04f, 0.0f}));
    spout.riseSpeed = 0.0f;
}

void watchThrown(Instance* self, Spout& spout) {
    if (Instance* thrown = spout.thrown; thrown && thrown->code) {
        thrown->pos.y += spout.riseSpeed;
        spout.riseSpeed = spout.riseSpeed > 0.001f ? spout.riseSpeed - 0.00013333333f : 0.0f;
        return;
    }
    spout.thrown = {};
    if (spout.head) --record<Spout>(spout.head).activeSpouts;
    self->flags &= ~kFlagActivated;
}

void activateOne(Instance* head, Spout& chain) {
    const auto after = [head](Instance* spout) {
        Instance* next = record<Spout>(spout).next;
        return next ? next : head;
    };
    Instance* chosen = head;
    const float place = static_cast<float>(chain.spoutCount) * randOneNew();
    for (int step = 1; static_cast<float>(step) < place; ++step) chosen = after(chosen);

    for (int tried = 0; chosen->flags & kFlagActivated; chosen = after(chosen)) {
        if (++tried == chain.spoutCount) return;
    }
    chosen->flags |= kFlagActivated;
    record<Spout>(chosen).countdown = toInt(180.0f * randOneNew());
    ++chain.activeSpouts;
}

}  // namespace

void instSetup_Spout(int slot) {
    Instance* self = &inst[slot];
    auto& spout = record<Spout>(self);
    int count = 0;
    for (Instance* other : listedObjects()) {
        // A spout on its way out is left out, or the chain would start from it, or run through it, once it is gone.
        auto* member = isAlive(other) ? findRecord<Spout>(other) : nullptr;
        if (!member) continue;
        if (++count == 2) member->next = self;
        spout.head = other;  // the oldest comes last
    }
    if (count == 1) self->flags |= kFlagHead;
    record<Spout>(spout.head).spoutCount = count;
    self->code = spoutCode;
    lightMeOff(self);
}

void spoutCode(Instance* self) {
    auto& spout = record<Spout>(self);
    if (self->flags & kFlagActivated) {
        if (spout.thrown.wasSet()) {
            watchThrown(self, spout);
        } else if (--spout.countdown < 0) {
            erupt(self, spout);
        }
    }
    if ((self->flags & kFlagHead) && spout.activeSpouts < kMostActive && spout.activeSpouts < spout.spoutCount) {
        activateOne(self, spout);
    }
}
