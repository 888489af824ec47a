#include "world/camera/snap_matrix.h"

namespace {

RwV3d unitOr(RwV3d v, const RwV3d& fallback) { return RwV3dNormalize(v) > 0.0f ? v : fallback; }

// The unit vector along `product`, a cross product with the unit vector `axis`. A hint that was zero or parallel to the
// axis, as when looking straight up, says nothing: any perpendicular is then as good as another.
RwV3d perpendicular(const RwV3d& product, const RwV3d& axis) {
    return unitOr(product, unitOr(cross(axis, kAxisX), kAxisY));
}

}  // namespace

void SnapMatrix(RwMatrix& matrix) {
    matrix.at = unitOr(matrix.at, kAxisZ);
    matrix.up = perpendicular(cross(matrix.at, unit(matrix.right)), matrix.at);
    matrix.right = cross(matrix.up, matrix.at);
}

void SnapMatrixUp(RwMatrix& matrix) {
    matrix.at = unitOr(matrix.at, kAxisZ);
    matrix.right = perpendicular(cross(unit(matrix.up), matrix.at), matrix.at);
    matrix.up = cross(matrix.at, matrix.right);
}

void SnapMatrix2(RwMatrix& matrix) {
    matrix.up = unitOr(matrix.up, kAxisY);
    matrix.right = perpendicular(cross(matrix.up, unit(matrix.at)), matrix.up);
    matrix.at = cross(matrix.up, matrix.right);
}

RwMatrix levelLookMatrix(const RwV3d& pos, const RwV3d& direction) {
    RwMatrix matrix{{direction.z, 0.0f, -direction.x}, kAxisY, direction, pos};
    SnapMatrix(matrix);
    return matrix;
}
