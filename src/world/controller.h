#pragma once

#include "script/instance.h"

// Creates a code-only object with its record. Null when the instance table is full.
template <typename Record>
Instance* createController(const RwV3d& pos, InstanceCode code, const Record& state) {
    Instance* self = instanceAt(init_inst(pos, kUntyped, InstanceKind::Code, code));
    if (self) record<Record>(self) = state;
    return self;
}
