/*
 * Makes a surface ripple where the hero or a spirit blast touches it. Two arrays hold the wave:
 * heights is its present state, and nextHeights the one before, which stepRipples overwrites with
 * the one to come. They are swapped once the vertices have been shaped. The surface is left as it
 * is while it is unwatched, or when the last touch is long enough ago.
 */
#include "worlds/house/water.h"

#include <algorithm>
#include <vector>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/shots/spirit_blast.h"
#include "hero/flight.h"
#include "hero/movement.h"
#include "platform/engine/geometry.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "world/camera/game_camera.h"
#include "world/sound_controllers.h"
#include "worlds/house/reflection.h"

namespace {

constexpr std::size_t kMaxCandidates = 32;
constexpr std::size_t kMaxNeighbours = 8;
constexpr int kRippleFrames = 300;
constexpr float kDamping = 0.96f;
constexpr float kBlastReach = 0.05f;
constexpr float kHeroHollow = 0.6f;  // of his reach squared: he pushes a ring, not a pit

// The arrays have an element for each vertex.
struct Water {
    int soundCooldownBlast = 1;
    int soundCooldownHero = 0;
    int idleFrames = 5;  // of rippling still to come
    std::vector<float> heights;
    std::vector<float> nextHeights;
    std::vector<std::vector<int>> neighbours;  // nearest first
    std::vector<RwV3d> normals;
    std::vector<RwV3d> rest;
};

void findNeighbours(Water& water, const RpGeometry& geometry) {
    water.neighbours.assign(water.rest.size(), {});
    for (const RpTriangle& triangle : geometry.triangles) {
        for (const int vertex : triangle.vertIndex) {
            std::vector<int>& found = water.neighbours[vertex];
            for (const int other : triangle.vertIndex) {
                const bool isNew = other != vertex && std::ranges::find(found, other) == found.end();
                // The cap comes before the sort, so the nearest eight are picked from the first 32
                // found in triangle order.
                if (isNew && found.size() < kMaxCandidates) found.push_back(other);
            }
        }
    }
    for (std::size_t vertex = 0; vertex < water.rest.size(); ++vertex) {
        std::vector<int>& found = water.neighbours[vertex];
        std::ranges::stable_sort(found, {},
                                 [&](int other) { return distanceSquared(water.rest[other], water.rest[vertex]); });
        found.resize(std::min(found.size(), kMaxNeighbours));
    }
}

bool isWatched(const Instance* self) {
    const float range = level == kHouseLevel ? 3.0f : level == kBigTopLevel ? 4.0f : 8.0f;
    // The camera may be at most 0.1 below the surface. While this fails the ripples and the
    // cooldowns stand still too.
    return self->visible && self->camDist <= range && campos[0].y >= self->pos.y - 0.1f;
}

// True when it moved a vertex.
bool press(Water& water, const RwV3d& point, float reach, float innerBound) {
    bool pressed = false;
    for (std::size_t vertex = 0; vertex < water.rest.size(); ++vertex) {
        const float squared = distanceSquared(water.rest[vertex], point);
        // For the hero the inner bound is 0.6 of the reach squared, or about 0.77 of the reach, so
        // he presses vertices down by less than 0.23 of it. The height is set and not added to, so
        // staying in place does not dig deeper.
        if (squared >= square(reach) || squared <= innerBound) continue;
        water.heights[vertex] = -(reach - std::sqrt(squared));
        pressed = true;
    }
    return pressed;
}

void splash(const Instance* object) {
    const int pitch =
        toInt(static_cast<float>(naturalPitch(kBankSounds, kSoundSplash)) + 600.0f * randOneNew() - 300.0f);
    init_SoundPitch(kBankSounds, object->pos, kSoundSplash, 69, pitch, 2.0f, 1.0f);
}

// The hero splashes once as he dips in, and not again until he has come out.
bool touch(Water& water, const Instance* object, const RwMatrix& toLocal) {
    const bool isHero = object->code == playerCode;
    const float reach = isHero ? kHeroCollisionRadius : kBlastReach;
    if (!press(water, transformPoint(object->pos, toLocal), reach, isHero ? kHeroHollow * square(reach) : 0.0f)) {
        // This cooldown works as a flag: it is not counted down, and only a call that presses
        // nothing puts it back to 0.
        water.soundCooldownHero = 0;
        return false;
    }
    if (isHero && water.soundCooldownHero <= 0) {
        splash(object);
        water.soundCooldownHero = 10;
    } else if (!isHero && water.soundCooldownBlast <= 1) {
        splash(object);
        // waterEffectCode counts this down to 1 on rippling frames, so splashes from blasts are
        // about 100 frames apart at the least.
        water.soundCooldownBlast = 100;
    }
    return true;
}

bool seekTouches(const Instance* self, Water& water, const RwMatrix& toLocal) {
    bool touched = false;
    for (const Instance* object : listedObjects()) {
        const bool canTouch = object->code == playerCode || object->code == spiritBlastCode;
        // The range test spares the loop over the vertices. With |= touch is still called for the
        // other objects after one has touched.
        if (canTouch && objRange(self, object) < self->radius) touched |= touch(water, object, toLocal);
    }
    return touched;
}

void stepRipples(Water& water) {
    for (std::size_t vertex = 0; vertex < water.rest.size(); ++vertex) {
        float sum = 0.0f;
        for (const int other : water.neighbours[vertex]) sum += water.heights[other];
        const float mean = divideOrZero(sum, static_cast<float>(water.neighbours[vertex].size()));
        // Until this line nextHeights holds the previous state. If one of eight neighbours is at
        // -0.1 and the rest at 0, the mean is -0.0125, and a vertex that was at rest goes to 2 *
        // -0.0125 * 0.96 = -0.024. Only heights is read for the neighbours, so the order of the
        // vertices does not matter.
        water.nextHeights[vertex] = (2.0f * mean - water.nextHeights[vertex]) * kDamping;
    }
}

void rebuildNormals(Water& water, const RpGeometry& geometry) {
    std::ranges::fill(water.normals, RwV3d{});
    for (const RpTriangle& triangle : geometry.triangles) {
        const auto [a, b, c] = triangle.vertIndex;
        const std::vector<RwV3d>& points = geometry.vertices;
        // The vertices still have the shape of the last ripple step, so the normals are one step
        // behind the heights.
        const RwV3d normal = unit(cross(points[b] - points[a], points[c] - points[a]));
        for (const int vertex : triangle.vertIndex) water.normals[vertex] += normal;
    }
    for (RwV3d& normal : water.normals) RwV3dNormalize(normal);
}

void shapeSurface(const Water& water, RpGeometry& geometry, const RwV3d& eye, bool moved) {
    RpGeometryLock(&geometry);
    for (std::size_t vertex = 0; vertex < water.rest.size(); ++vertex) {
        const RwV3d& normal = water.normals[vertex];
        // On even frames the vertices stay put and only the picture is mapped again, for a camera
        // that may have moved.
        if (moved) geometry.vertices[vertex] = water.rest[vertex] + normal * water.nextHeights[vertex];
        const RwV3d reflected = reflectionCoords(geometry.vertices[vertex] - eye, normal);
        geometry.texCoords[vertex] = {reflected.x, reflected.z};
    }
    RpGeometryUnlock(&geometry);
}

}  // namespace

void instSetup_waterEffect(int slot) {
    Instance* self = &inst[slot];
    RpGeometry* geometry = geometryOf(self);
    // Returns before the code is set, so waterEffectCode can count on a geometry.
    if (!geometry) return;
    self->renderMode = RenderMode::Blended;
    self->alpha = level == kHouseLevel ? 192 : 127;
    self->layer = kLayerAfterScene;
    setAtomicFlags(self, 0);
    self->code = waterEffectCode;
    self->flags |= kFlagVisibilityTested;
    lightMeOff(self);

    auto& water = record<Water>(self) = {};
    // Copied before the first ripple, as this is the shape that the heights are added to.
    water.rest = geometry->vertices;
    water.heights.resize(water.rest.size());
    water.nextHeights.resize(water.rest.size());
    water.normals.resize(water.rest.size());
    findNeighbours(water, *geometry);

    RpGeometryLock(geometry);
    std::ranges::fill(geometry->colors, RwRGBA{255, 255, 255, toByte(self->alpha)});
    RpGeometryUnlock(geometry);
}

// The work is spread over two frames: touches on the even one, ripples on the odd.
void waterEffectCode(Instance* self) {
    if (!isWatched(self)) return;
    auto& water = record<Water>(self);
    RpGeometry& geometry = *geometryOf(self);
    // Brings the touches and the camera into the model's space, where the vertices are.
    const RwMatrix toLocal = RwMatrixInvert(self->frame->matrix);
    const bool oddFrame = framecnt % 2 != 0;

    // The first five watched frames run without a touch, which gives a new surface its normals and
    // its mapping.
    bool rippling = water.idleFrames > 0;
    if (rippling) --water.idleFrames;
    if (!oddFrame && seekTouches(self, water, toLocal)) {
        // Leaves 150 ripple steps after the last touch, as only odd frames step.
        water.idleFrames = kRippleFrames;
        rippling = true;
    }
    if (!rippling) return;

    if (oddFrame) {
        stepRipples(water);
        rebuildNormals(water, geometry);
    }
    if (water.soundCooldownBlast > 1) --water.soundCooldownBlast;
    shapeSurface(water, geometry, transformPoint(campos[0], toLocal), oddFrame);
    // Swapped last, because shapeSurface reads the new heights from nextHeights.
    if (oddFrame) water.heights.swap(water.nextHeights);
}
