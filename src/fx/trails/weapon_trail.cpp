/*
 * Keeps a short history of a weapon's base and tip as rows of vertices. createTrail makes an
 * instance without codes, and activateTrail empties the history and gives it its step and draw
 * codes. From then on trailCode writes the blade's present place into row 0 each frame, after the
 * older rows have moved back by one. A stop request shortens the ribbon once it is full, so a
 * trail stopped early first grows to maxRows.
 */
#include "fx/trails/weapon_trail.h"

#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "platform/engine/geometry.h"
#include "script/generic/appearance.h"
#include "script/generic/bone_space.h"

namespace {

using Blade = std::array<RwV3d, WeaponTrail::pointsPerRow>;  // its base and its tip

RwV3d vertexPoint(const Instance* owner, int vertex) {
    const RpGeometry* geometry = geometryOf(owner);
    if (!geometry || vertex < 0 || vertex >= std::ssize(geometry->vertices)) return owner->pos;
    return transformPoint(geometry->vertices[vertex], RwFrameGetLTM(owner->frame));
}

Blade bladeOf(const WeaponTrail& trail) {
    const Instance* owner = trail.owner;
    if (trail.mode != kTrailFromFrame) return {vertexPoint(owner, trail.vertexA), vertexPoint(owner, trail.vertexB)};
    return {bonePoint(owner, trail.weaponFrame), bonePoint(owner, trail.weaponFrame, trail.tipOffset)};
}

void pushRow(WeaponTrail& trail, const Blade& blade) {
    constexpr int kWidth = WeaponTrail::pointsPerRow;
    // From the tail forwards, so that a row is copied before it is overwritten. Row `rows` is
    // written too, hence the extra row in the array.
    for (int row = trail.rows; row >= 0; --row) {
        // With alpha 200 and 4 rows, rows 1 to 4 get 150, 100, 50 and 0. With 0 rows the division
        // is not reached.
        const int alpha = row == 0 ? trail.colour.alpha : trail.colour.alpha * (trail.rows - row) / trail.rows;
        for (int point = 0; point < kWidth; ++point) {
            RwIm3DVertex& vertex = trail.vertices[row * kWidth + point];
            vertex.pos = row == 0 ? blade[point] : trail.vertices[(row - 1) * kWidth + point].pos;
            vertex.color = withAlpha(trail.colour, alpha);
        }
    }
}

}  // namespace

int createTrail(int ownerSlot, int vertexA, int vertexB, RwFrame* weaponFrame, int mode, float tipX, float tipY,
                float tipZ) {
    Instance* owner = instanceAt(ownerSlot);
    Instance* self = owner ? instanceAt(init_inst(owner->pos, kUntyped, InstanceKind::Code, nullptr)) : nullptr;
    if (!self) return kNoSlot;
    self->radius = 0.5f;
    auto& trail = record<WeaponTrail>(self);
    trail.owner = owner;
    trail.mode = mode;
    trail.weaponFrame = weaponFrame;
    trail.tipOffset = {tipX, tipY, tipZ};
    trail.vertexA = vertexA;
    trail.vertexB = vertexB;
    return self->index;
}

void activateTrail(Instance* trail, int maxRows, RwRGBA colour) {
    auto* ribbon = findRecord<WeaponTrail>(trail);
    if (!ribbon || !isAlive(trail)) return;
    trail->code = trailCode;
    trail->drawCode = trailDrawCode;
    ribbon->maxRows = clampTo(maxRows, 0, kMaxTrailRows);
    ribbon->colour = colour;
    ribbon->rows = 0;
    ribbon->stopping = ribbon->full = false;
}

void deactivateTrail(Instance* trail) {
    if (auto* ribbon = findRecord<WeaponTrail>(trail)) ribbon->stopping = true;
}

void trailCode(Instance* self) {
    auto& trail = record<WeaponTrail>(self);
    if (!trail.owner) return del_inst(self);
    // The count drops only when both flags are set. From 4 rows the ribbon runs on at 3, 2 and 1,
    // then loses its codes; the instance stays, and activateTrail can start it again.
    if (trail.stopping && trail.full && --trail.rows < 1) {
        self->code = self->drawCode = nullptr;
        return;
    }
    self->pos = trail.owner->pos;
    pushRow(trail, bladeOf(trail));
    if (trail.full) return;
    if (trail.rows < trail.maxRows) ++trail.rows;
    trail.full = trail.rows == trail.maxRows;
}
