// Camera-facing ribbons. The left half of the picture caps the start, the right half caps the end, and its middle
// column is stretched along everything between.
#include "fx/draw/ribbons.h"

#include "fx/draw/batch.h"
#include "fx/draw/special.h"
#include "fx/effect_steps.h"
#include "platform/engine/render_state.h"
#include "world/camera/game_camera.h"

namespace {

constexpr float kMiddleColumn = 0.5f;

// A cut across the ribbon.
struct Rung {
    RwV3d centre;
    RwV3d half;  // from the centre to one edge
    RwRGBA colour;
    float u = kMiddleColumn;

    RwIm3DVertex upper() const { return vertexAt(centre + half, colour, u, 0.0f); }
    RwIm3DVertex lower() const { return vertexAt(centre - half, colour, u, 1.0f); }
};

Rung rungAt(const Particle& node, const RwV3d& side) { return {node.pos, side * (0.5f * node.size), node.rgba}; }

// The rung half a width beyond an end node: `direction` is -1 at the start and 1 at the end.
Rung capOf(const Particle& node, const RwV3d& side, const RwV3d& eye, float direction) {
    Rung cap = rungAt(node, side);
    cap.centre += unit(cross(side, node.pos - eye)) * (0.5f * node.size * direction);
    cap.u += 0.5f * direction;
    return cap;
}

void join(TriangleBatch& batch, const Rung& a, const Rung& b) {
    batch.addQuad({a.upper(), b.upper(), a.lower(), b.lower()});
}

// Returns the number of segments drawn. One of no length, or seen end on, is passed over.
int drawRibbon(TriangleBatch& batch, std::span<const Particle> nodes, const RwV3d& eye, RibbonColumn columnOf) {
    int segments = 0;
    RwV3d side;
    Rung last;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Particle& node = nodes[i];
        const RwV3d nextSide = unit(cross(node.pos - eye, nodes[i + 1].pos - node.pos));
        if (RwV3dZeroLength(nextSide)) continue;
        if (segments == 0) {
            batch.useTexture(nodes.front().texture);
            last = capOf(node, nextSide, eye, -1.0f);
        }
        Rung rung = rungAt(node, segments == 0 ? nextSide : unit(side + nextSide));
        if (segments > 0) rung.u = columnOf(node);
        join(batch, last, rung);
        last = rung;
        side = nextSide;
        ++segments;
    }
    if (segments > 0) {
        Rung end = rungAt(nodes.back(), side);
        end.u = columnOf(nodes.back());
        join(batch, last, end);
        join(batch, end, capOf(nodes.back(), side, eye, 1.0f));
    }
    return segments;
}

}  // namespace

void drawRibbons(Instance* pool, RibbonColumn columnOf) {
    if (!pool->visible) return;
    RwRenderStateSet(kStateDestBlend, pool->destBlend);

    TriangleBatch batch;
    for (int group = 0; group < particleGroupCount(pool); ++group) {
        const std::span<Particle> nodes = particleGroup(pool, group);
        nodes.front().state = drawRibbon(batch, nodes, cameraMatrix().pos, columnOf);
    }
}

void string_particles_drawcode(Instance* pool) {
    drawRibbons(pool, [](const Particle&) { return kMiddleColumn; });
}
