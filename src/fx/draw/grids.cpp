// Cloth and portals: grids with a picture on each side.
#include "fx/draw/special.h"
#include "platform/engine/render_state.h"
#include "script/instance.h"
#include "world/camera/game_camera.h"

namespace {

enum class Face { Back, Front };

// Two triangles a cell, wound to face one way.
template <int Side>
constexpr auto gridIndices(Face face) {
    constexpr std::array back{0, 1, Side, Side, 1, Side + 1};
    // The same corners in reverse order, which turns the winding of both triangles round.
    constexpr std::array front{Side + 1, 1, Side, Side, 1, 0};
    std::array<RwImVertexIndex, (Side - 1) * (Side - 1) * back.size()> indices{};
    std::size_t count = 0;
    for (int row = 0; row < Side - 1; ++row) {
        for (int column = 0; column < Side - 1; ++column) {
            for (const int corner : face == Face::Back ? back : front) {
                // In a grid of side 4, the cell at row 1, column 2 starts at vertex 6, and its
                // back triangles are 6, 7, 10 and 10, 7, 11.
                indices[count++] = static_cast<RwImVertexIndex>(row * Side + column + corner);
            }
        }
    }
    return indices;
}

constexpr auto flag_inds_back = gridIndices<ClothGrid::kSide>(Face::Back);
constexpr auto flag_inds_front = gridIndices<ClothGrid::kSide>(Face::Front);
constexpr auto portal_inds_back = gridIndices<PortalGrid::kSide>(Face::Back);
constexpr auto portal_inds_front = gridIndices<PortalGrid::kSide>(Face::Front);

struct GridSide {
    RwTexture* texture;
    std::span<const RwImVertexIndex> indices;
};

// Transforms the vertices once and draws them once for each side given, changing only the texture
// and the index list. The states are put back even when the transform fails.
void drawGrid(std::span<const RwIm3DVertex> vertices, std::initializer_list<GridSide> sides) {
    RwRenderStateSet(kStateZWrite, true);
    RwRenderStateSet(kStateDestBlend, RwBlendFunction::InvSrcAlpha);
    RwRenderStateSet(kStateTextureAddress, RwTextureAddress::Clamp);
    RwRenderStateSet(kStateTextureFilter, RwTextureFilter::Linear);
    if (RwIm3DTransform(vertices)) {
        for (const GridSide& side : sides) {
            RwRenderStateSet(kStateTexture, side.texture);
            RwIm3DRenderIndexedPrimitive(RwPrimitive::TriList, side.indices);
        }
        RwIm3DEnd();
    }
    // Back to what ProcessParticles set for the whole layer, on which the pools drawn later rely.
    // The address and filter states need no such step, as they were given the same values as
    // there.
    RwRenderStateSet(kStateZWrite, false);
    RwRenderStateSet(kStateDestBlend, RwBlendFunction::One);
}

}  // namespace

void flappingFlagDrawCode(Instance* self) {
    const auto* cloth = findRecord<ClothGrid>(self);
    if (!cloth || !self->visible) return;
    drawGrid(cloth->vertices, {{cloth->backTexture, flag_inds_back}, {cloth->frontTexture, flag_inds_front}});
}

void cheapFlappingFlagDrawCode(Instance* self) { flappingFlagDrawCode(self); }

void portalDrawCode(Instance* self) {
    const auto* portal = findRecord<PortalGrid>(self);
    if (!portal || !self->visible) return;
    // True when the camera's x is level with the portal's or greater: a portal at x 10 seen from x
    // 12 gives -2, and shows its back picture.
    const bool fromBehind = self->pos.x - cameraPosition().x <= 0.0f;
    drawGrid(portal->vertices, {fromBehind ? GridSide{portal->backTexture, portal_inds_back}
                                           : GridSide{portal->frontTexture, portal_inds_front}});
}
