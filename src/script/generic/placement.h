// Rebuild an instance's frame from its position, angles and scale. Each does nothing for an instance without a frame.
#pragma once

#include "platform/engine/matrix.h"
#include "platform/engine/vector.h"
#include "script/instance.h"

// About X, Y and Z. Setting them leaves the frame as it is.
inline RwV3d anglesOf(const Instance* self) { return {self->angX, self->angY, self->angZ}; }

inline void setAngles(Instance* self, const RwV3d& angles) {
    self->angX = angles.x;
    self->angY = angles.y;
    self->angZ = angles.z;
}

// Its frame's matrix; the identity if it has no frame.
RwMatrix axesOf(const Instance* self);

// The standard transform: scale, turn about Z, X and Y, move.
void posRotObjectScale(Instance* self);

// The same without the scale.
void posRotObject(Instance* self);

// As posRotObject, with one more turn about a world axis before the move.
enum class Axis { X, Y, Z };
void posRotObjectPlus(Instance* self, Axis axis, float angle);

// For objects whose three angle fields hold a look direction instead (x in angX, and so on).
void posRotScaleNoAngles(Instance* self);

// Heading and position only.
void position_object(Instance* self);

// Position only.
void positionObject(Instance* self);

// The standard transform in the camera's space, for HUD models; and the same as a code callback.
void updateHudObject(Instance* self);
void hud_object_code(Instance* self);

// Takes a point of the instance's model to the world, by the standard transform.
RwV3d posRotScalePoint(const RwV3d& point, const Instance* self);

// Moves the model's pivot to the middle of its vertices and the instance to match. The geometry is the whole type's.
void recenter_object(Instance* self);
