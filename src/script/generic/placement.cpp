/*
 * Builds matrices from an instance's position, angles and scale and writes them to its frame. The
 * variants differ in which parts they use, but nearly all go through setFrame, which ignores an
 * instance without a frame and otherwise updates the objects attached to it. The instance's fields
 * are the source: changing them shows only after one of these functions has run again.
 */
#include "script/generic/placement.h"

#include "frame/scene.h"
#include "platform/engine/atomic.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame.h"
#include "platform/engine/geometry.h"
#include "script/generic/appearance.h"
#include "world/camera/snap_matrix.h"

namespace {

void turn(RwMatrix& matrix, const RwV3d& axis, float degrees) {
    if (degrees != 0.0f) RwMatrixRotate(matrix, axis, degrees, RwCombine::PostConcat);
}

// Turns are added after what the matrix already holds, so passing in a scale matrix scales along
// the model's own axes. The order Z, X, Y matters, as turns about different axes do not commute.
RwMatrix turnedLike(const Instance* self, RwMatrix matrix = {}) {
    turn(matrix, kAxisZ, self->angZ);
    turn(matrix, kAxisX, self->angX);
    turn(matrix, kAxisY, self->angY);
    return matrix;
}

RwMatrix movedTo(const Instance* self, RwMatrix matrix) {
    matrix.pos = self->pos;
    return matrix;
}

RwMatrix standardTransform(const Instance* self) { return movedTo(self, turnedLike(self, scaleMatrix(self->scale))); }

void setFrame(Instance* self, const RwMatrix& matrix) {
    if (!self->frame) return;
    self->frame->matrix = matrix;
    RwFrameUpdateObjects(self->frame);
}

// The list must not be empty, since the sum is divided by its size.
RwV3d averageOf(const std::vector<RwV3d>& points) {
    RwV3d sum;
    for (const RwV3d& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

}  // namespace

void posRotObjectScale(Instance* self) { setFrame(self, standardTransform(self)); }

void posRotObject(Instance* self) { setFrame(self, movedTo(self, turnedLike(self))); }

void posRotObjectPlus(Instance* self, Axis axis, float angle) {
    RwMatrix matrix = turnedLike(self);
    switch (axis) {
    case Axis::X: turn(matrix, kAxisX, angle); break;
    case Axis::Y: turn(matrix, kAxisY, angle); break;
    case Axis::Z: turn(matrix, kAxisZ, angle); break;
    }
    setFrame(self, movedTo(self, matrix));
}

void posRotScaleNoAngles(Instance* self) {
    RwMatrix matrix;
    matrix.at = {self->angX, self->angY, self->angZ};
    // Level and at right angles to the look direction: looking along (0, 0, 1) gives (1, 0, 0).
    matrix.right = {self->angZ, 0.0f, -self->angX};
    SnapMatrix(matrix);
    setFrame(self, movedTo(self, matrix * scaleMatrix(self->scale)));
}

void position_object(Instance* self) {
    RwMatrix matrix;
    turn(matrix, kAxisY, self->angY);
    setFrame(self, movedTo(self, matrix));
}

void positionObject(Instance* self) { setFrame(self, translationMatrix(self->pos)); }

void updateHudObject(Instance* self) {
    if (!Scene.camera || !Scene.camera->frame) return;
    // The camera's matrix comes last, so the instance's position counts as an offset from the
    // camera along its axes.
    setFrame(self, standardTransform(self) * Scene.camera->frame->matrix);
}

void hud_object_code(Instance* self) { updateHudObject(self); }

RwV3d posRotScalePoint(const RwV3d& point, const Instance* self) {
    // Worked out from the fields, so it needs no frame and does not depend on the frame being up
    // to date.
    return transformPoint(point, standardTransform(self));
}

void recenter_object(Instance* self) {
    RpGeometry* geometry = geometryOf(self);
    if (!geometry || geometry->vertices.empty() || !self->frame) return;
    // The mean of the vertices, not the middle of their box: x values of 0, 0 and 3 give 1, so a
    // dense part draws the pivot toward it.
    const RwV3d shift = -averageOf(geometry->vertices);
    RpGeometryTransform(geometry, translationMatrix(shift));
    // Through the inverse matrix, so only a model that is neither turned nor scaled stays exactly where it was.
    self->pos -= transformVector(shift, RwMatrixInvert(self->frame->matrix));
    // Writes a pure translation, so a turn or scale held in the frame is dropped until it is
    // rebuilt.
    positionObject(self);
}

RwMatrix axesOf(const Instance* self) { return self->frame ? self->frame->matrix : RwMatrix{}; }
