/*
 * Moves single pieces of wreckage, each driven by its FlyingPiece record and its own velocity,
 * until they delete themselves.
 */
#include "enemies/vorlak/arena/wreckage.h"

#include "fx/bursts/explosion_cloud.h"
#include "script/generic/placement.h"
#include "script/instance.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"

namespace {

void tumble(Instance* self, const FlyingPiece& piece) {
    self->angY += piece.spin.yaw;
    self->angX += piece.spin.pitch;
    self->angZ += piece.spin.roll;
    posRotObject(self);
}

}  // namespace

void vorlakDomeExplodeCode(Instance* self) {
    // A delay of 3 lets three calls pass and switches on the fourth; the piece first moves on the
    // call after that.
    if (record<FlyingPiece>(self).delay-- == 0) self->code = vorlakExplodeRoofCode;
}

void vorlakExplodeRoofCode(Instance* self) {
    const auto& piece = record<FlyingPiece>(self);
    self->vel.y += piece.fallAccel;
    self->pos += self->vel;
    tumble(self, piece);
    // Alpha doubles as the lifetime: a piece that starts at 180 is gone after 180 frames.
    if (--self->alpha < 1) del_inst(self);
}

void vorlakFallExplodeCode(Instance* self) {
    auto& piece = record<FlyingPiece>(self);
    if (piece.delay != 0) {
        --piece.delay;
        return;
    }
    self->vel.y += kWreckageGravity;
    // Only the height changes, so it drops straight down.
    self->pos.y += self->vel.y;
    tumble(self, piece);
    if (self->pos.y >= 0.0f) return;
    createExplosionCloud2(self->pos, 10, sprites[kSpriteGlow], 0.06f);
    del_inst(self);
}
