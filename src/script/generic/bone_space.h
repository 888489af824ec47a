// A bone frame's world matrix is in its model's space. These carry it through the owner's frame, into the world.
#pragma once

#include "platform/engine/frame.h"
#include "script/instance.h"

// A null bone stands for the model's origin.
inline RwMatrix boneMatrix(const Instance* owner, RwFrame* bone) {
    return bone ? RwFrameGetLTM(bone) * owner->frame->matrix : owner->frame->matrix;
}

// Where a point of the bone is; by default its origin.
inline RwV3d bonePoint(const Instance* owner, RwFrame* bone, const RwV3d& local = {}) {
    return transformPoint(bone ? transformPoint(local, RwFrameGetLTM(bone)) : local, owner->frame->matrix);
}
