/*
 * Runs the fan as a factory object, then rebuilds its frame from the resulting angles and
 * position, with the spin first.
 */
#include "worlds/factory/arena_fan.h"

#include "platform/engine/frame.h"
#include "worlds/factory/factory_object.h"

void lvl14_fan_instSetup(int slot) {
    Instance* self = instanceAt(slot);
    if (!self) return;
    // A record that is already there keeps its settings.
    if (!findRecord<FactoryObject>(self)) factoryObj_clear(self);
    self->code = lvl14_fan_code;
}

void lvl14_fan_code(Instance* self) {
    factoryObj_calc(self);
    if (!self->frame) return;
    // Replace discards the old matrix, so angles do not add up from frame to frame.
    RwFrameRotate(self->frame, kAxisY, self->angY, RwCombine::Replace);
    if (self->angZ != 0.0f) RwFrameRotate(self->frame, kAxisZ, self->angZ, RwCombine::PostConcat);
    if (self->angX != 0.0f) RwFrameRotate(self->frame, kAxisX, self->angX, RwCombine::PostConcat);
    RwFrameTranslate(self->frame, self->pos, RwCombine::PostConcat);
}
