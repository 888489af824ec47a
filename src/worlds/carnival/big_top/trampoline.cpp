/*
 * Draws a square of cloth that is pulled down to the acrobats' feet. Setup works out the bounds
 * and a fixed rim of six vertices, and each update moves just the two dips, which share the
 * `cloth` array with the rim. An acrobat makes a dip while his feet are within the bounds and
 * below the cloth's height; otherwise the dips rest at the middle or join the other acrobat's. The
 * draw code renders the array as it stands, so the cloth lies flat until both acrobats have been
 * found.
 */
#include "worlds/carnival/big_top/trampoline.h"

#include <array>
#include <optional>
#include <utility>

#include "fx/draw/batch.h"
#include "fx/effect_steps.h"
#include "platform/engine/render_state.h"
#include "worlds/carnival/big_top/acrobat.h"

namespace {

// The cloth is two fans, one about each dip. The other vertices are its rim.
enum Vertex : RwImVertexIndex { kLeftDip, kRightDip, kRightFront, kRightBack, kLeftFront, kLeftBack, kFront, kBack };

// The left fan also covers the strip between the dips, with the triangles left dip, front, right
// dip and left dip, right dip, back. When both dips are at one point these two have no area and
// the cloth still closes.
constexpr std::array<RwImVertexIndex, 7> kLeftFan{kLeftDip, kBack, kLeftBack, kLeftFront, kFront, kRightDip, kBack};
constexpr std::array<RwImVertexIndex, 5> kRightFan{kRightDip, kFront, kRightFront, kRightBack, kBack};

struct Trampoline {
    float maxX = 0.0f;
    float minX = 0.0f;
    float maxZ = 0.0f;
    float minZ = 0.0f;
    Troupe troupe;
    std::array<RwIm3DVertex, 8> cloth;
};

RwIm3DVertex middleOf(const Instance* self) { return vertexAt(self->pos, kOpaqueWhite, 0.5f, 0.5f); }

std::optional<RwIm3DVertex> dipUnder(const Instance* clown, const Instance* self, const Trampoline& trampoline) {
    const RwV3d feet = feetOf(clown);
    const bool inside =
        feet.x > trampoline.minX && feet.x < trampoline.maxX && feet.z > trampoline.minZ && feet.z < trampoline.maxZ;
    // The bounds are exclusive, so a dip never lies on the rim.
    if (!inside || feet.y >= self->pos.y) return {};
    // The sides are a tenth of the scale, hence the factor of 10. At an x scale of 40 the cloth is
    // 4 wide, and feet 1 from minX give u = 10 * 1 / 40 = 0.25, which agrees with the rim's 0 to
    // 1.
    return vertexAt(feet, kOpaqueWhite, 10.0f * (feet.x - trampoline.minX) / self->scale.x,
                    10.0f * (feet.z - trampoline.minZ) / self->scale.z);
}

// The shallower dip may be swallowed by the deeper.
void mergeDips(RwIm3DVertex& left, RwIm3DVertex& right, float height, const Trampoline& trampoline) {
    // Expects the dips sorted by x. Both lie strictly inside the bounds, so neither divisor below
    // can be zero.
    const float leftDepth = height - left.pos.y;
    const float rightDepth = height - right.pos.y;
    if (right.pos.y <= left.pos.y) {
        if (rightDepth * ((right.pos.x - trampoline.minX) / (left.pos.x - trampoline.minX)) < leftDepth) left = right;
    } else if (leftDepth * ((trampoline.maxX - right.pos.x) / (trampoline.maxX - left.pos.x)) < rightDepth) {
        right = left;
    }
}

}  // namespace

bool scriptExe_setupAs_trampoline(SetupPhase phase, int index) {
    if (phase == SetupPhase::Setup) instSetup_trampoline(index);
    return true;
}

void instSetup_trampoline(int slot) {
    Instance* self = &inst[slot];
    self->code = trampolineCode;
    self->drawCode = trampoline_drawcode;
    self->radius = 1.0f;

    auto& trampoline = record<Trampoline>(self) = {};
    // A twentieth of the scale on either side of the centre makes the full tenth.
    trampoline.maxX = self->pos.x + self->scale.x / 20.0f;
    trampoline.minX = self->pos.x - self->scale.x / 20.0f;
    trampoline.maxZ = self->pos.z + self->scale.z / 20.0f;
    trampoline.minZ = self->pos.z - self->scale.z / 20.0f;
    const auto rim = [&](float x, float z, float u, float v) {
        return vertexAt({x, self->pos.y, z}, kOpaqueWhite, u, v);
    };
    // The order must follow the Vertex enum, since the fans index this array by it. Front is the
    // side of greater z, where v is 1.
    trampoline.cloth = {middleOf(self),
                        middleOf(self),
                        rim(trampoline.maxX, trampoline.maxZ, 1.0f, 1.0f),
                        rim(trampoline.maxX, trampoline.minZ, 1.0f, 0.0f),
                        rim(trampoline.minX, trampoline.maxZ, 0.0f, 1.0f),
                        rim(trampoline.minX, trampoline.minZ, 0.0f, 0.0f),
                        rim(self->pos.x, trampoline.maxZ, 0.5f, 1.0f),
                        rim(self->pos.x, trampoline.minZ, 0.5f, 0.0f)};
}

void trampolineCode(Instance* self) {
    auto& trampoline = record<Trampoline>(self);
    // After a false the trampoline may already be deleted, so the update ends without touching it.
    if (!troupeIsReady(self, trampoline.troupe)) return;

    const auto a = dipUnder(trampoline.troupe.clownA, self, trampoline);
    const auto b = dipUnder(trampoline.troupe.clownB, self, trampoline);
    RwIm3DVertex& left = trampoline.cloth[kLeftDip];
    RwIm3DVertex& right = trampoline.cloth[kRightDip];
    // With one acrobat on the cloth both dips take his position, and with none both go to the
    // middle. When both are on it, left is a and right is b until they are sorted.
    left = a.value_or(b.value_or(middleOf(self)));
    right = b.value_or(left);
    if (!a || !b) return;
    if (right.pos.x < left.pos.x) std::swap(left, right);
    mergeDips(left, right, self->pos.y, trampoline);
}

void trampoline_drawcode(Instance* self) {
    if (!self->visible) return;
    RwRenderStateSet(kStateVertexAlpha, true);
    RwRenderStateSet(kStateZWrite, true);
    RwRenderStateSet(kStateTexture, sprites[kSpriteSurface]);
    // If the transform fails there is nothing to render and no matching RwIm3DEnd to call.
    if (!RwIm3DTransform(record<Trampoline>(self).cloth)) return;
    RwIm3DRenderIndexedPrimitive(RwPrimitive::TriFan, kLeftFan);
    RwIm3DRenderIndexedPrimitive(RwPrimitive::TriFan, kRightFan);
    RwIm3DEnd();
}
