/*
 * Eases a carried pickup toward its goal, lets it linger, then removes it together with its
 * carrier.
 */
#include "worlds/carnival/jack/pickup_carrier.h"

#include "fx/pickups/pickup.h"

namespace {

constexpr float kTravelShare = 0.05f;

}  // namespace

void pickupCarrierCode(Instance* self) {
    auto& carrier = record<PickupCarrier>(self);
    // A changed clip means the pickup is no longer carried. Letting go of it here keeps the
    // timeout below from taking it away.
    if (carrier.pickup && carrier.pickup->clip != kClipCarried) carrier.pickup = {};

    // Lingering is counted once travelling has ended. A linger count that starts at 0 is not
    // counted down, so nothing is removed.
    if (carrier.travelFrames > 0) {
        --carrier.travelFrames;
        self->pos += (carrier.goal - self->pos) * kTravelShare;
    } else if (carrier.lingerFrames > 0 && --carrier.lingerFrames == 0) {
        dropInstance(carrier.pickup);
        del_inst(self);
    }
}

void loadPickupCarrier(Instance* carrier, int pickupType) {
    Instance* pickup = instanceAt(initPickup(carrier->pos, pickupType, 0, carrier));
    if (!pickup) {
        del_inst(carrier);
        return;
    }
    pickup->clip = kClipCarried;
    record<PickupCarrier>(carrier).pickup = pickup;
}
