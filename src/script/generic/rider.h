// An object that rides on another. Its own code has to add the carrier's `vel`, the carrier's last move, to its
// position.
#pragma once

#include "script/instance.h"

struct Rider {
    InstanceRef carrier;
};

// Null for an object that rides on nothing.
inline Instance* carrierOf(const Instance* self) {
    const auto* rider = findRecord<Rider>(self);
    return rider ? rider->carrier.get() : nullptr;
}
