/*
 * Places the object afresh on each call from the bone's matrix, the parent's frame and its own
 * offset and turns, so no error builds up from one frame to the next.
 */
#include "script/generic/attach.h"

#include "platform/engine/frame.h"

namespace {

void turnInOwnAxes(RwFrame* frame, const RwV3d& axis, float degrees) {
    if (degrees != 0.0f) RwFrameRotate(frame, axis, degrees, RwCombine::PreConcat);
}

}  // namespace

void attachCode(Instance* self) {
    const auto& attachment = record<Attachment>(self);
    if (!attachment.parent || !attachment.parent->frame || !attachment.bone || !self->frame) return;

    // A bone's matrix is in its model's space.
    self->frame->matrix = RwFrameGetLTM(attachment.bone) * attachment.parent->frame->matrix;
    // PreConcat measures the offset along the bone's axes. Each turn below is about axes already
    // turned, so their order matters.
    RwFrameTranslate(self->frame, attachment.offset, RwCombine::PreConcat);
    turnInOwnAxes(self->frame, kAxisX, attachment.angles.x);
    turnInOwnAxes(self->frame, kAxisY, attachment.angles.y);
    turnInOwnAxes(self->frame, kAxisZ, attachment.angles.z);
    RwFrameUpdateObjects(self->frame);
    self->pos = self->frame->matrix.pos;
}
