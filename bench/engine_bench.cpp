// What the engine costs: collision against the size of the world, skeletons, and a frame on the graphics driver.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/console/windowless.h"
#include "platform/engine/camera.h"
#include "platform/engine/intersection.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/world.h"

namespace {

constexpr float kCell = 0.25f;

// The terrain's vertices and the query places both take their height from here, so each shape is
// set on or close to the surface.
float groundHeight(float x, float z) { return 0.3f * std::sin(x * 1.3f) + 0.2f * std::cos(z * 1.7f); }

// Rolling ground of 25 x 20 cells (1,000 triangles) times `zoom` on each side, always of the same density.
RpWorld* makeTerrain(int zoom) {
    // A row of cells needs one more vertex than it has cells. Zoom 1 gives 26 x 21 = 546 vertices
    // for 1,000 triangles, and zoom 16 gives 401 x 321 for 256,000.
    const int columns = 25 * zoom + 1;
    const int rows = 20 * zoom + 1;
    const auto ground = Ref<RpGeometry>::adopt(RpGeometryCreate(columns * rows, kGeometryPrelit));
    for (int i = 0; i < columns * rows; ++i) {
        const float x = static_cast<float>(i % columns) * kCell;
        const float z = static_cast<float>(i / columns) * kCell;
        ground->vertices[i] = {x, groundHeight(x, z), z};
        ground->texCoords[i] = {x, z};
        // Vertices in the last column or row begin no cell. Without this skip, i + 1 would wrap
        // onto the next row and i + columns would run past the last vertex.
        if (i % columns == columns - 1 || i / columns == rows - 1) continue;
        // Both halves of a cell are wound to face up. At zoom 1 the first cell gives {0, 26, 1}
        // and {1, 26, 27}, which share the edge from 1 to 26.
        ground->triangles.push_back({{i, i + columns, i + 1}});
        ground->triangles.push_back({{i + 1, i + columns, i + columns + 1}});
    }
    ground->materials.push_back(Ref<RpMaterial>::adopt(RpMaterialCreate()));
    return RpWorldCreateFromGeometry(ground);
}

// Queries come from 256 places scattered over the whole world, about as many as a level has moving things.
template <class Shape>
void collide(benchmark::State& state, Shape (*shapeAt)(const RwV3d& ground)) {
    // The argument counts triangles, which grow with the square of the zoom, hence the root:
    // 256,000 / 1,000 = 256 gives zoom 16.
    RpWorld* world = makeTerrain(static_cast<int>(std::lround(std::sqrt(state.range() / 1000))));
    // A fixed seed scatters the shapes alike in each run, so that timings can be compared.
    std::mt19937 generator(1);
    std::uniform_real_distribution<float> share(0.05f, 0.95f);
    std::vector<Shape> shapes;
    for (int i = 0; i < 256; ++i) {
        const float x = share(generator) * world->boundingBox.sup.x;
        const float z = share(generator) * world->boundingBox.sup.z;
        shapes.push_back(shapeAt({x, groundHeight(x, z), z}));
    }

    std::size_t next = 0;
    double hits = 0;
    for (auto _ : state) {
        RpCollisionWorldForAllIntersections(world, shapes[next++ % shapes.size()],
                                            [&](const auto&, float) { return ++hits > 0; });
    }
    // Averaged over the iterations, this is the number of hits per query.
    state.counters["hits"] = {hits, benchmark::Counter::kAvgIterations};
    RpWorldDestroy(world);
}

RwLine dropAt(const RwV3d& ground) { return {ground + kAxisY, ground - kAxisY}; }
// Both ends lie on one line through the ground point, so the ray meets the surface there at a
// shallow angle of just under 20 degrees.
RwLine glanceAt(const RwV3d& ground) { return {ground + RwV3d{1, 0.5f, 1}, ground - RwV3d{0.2f, 0.1f, 0.2f}}; }
RwSphere ballAt(const RwV3d& ground) { return {ground, 0.15f}; }

BENCHMARK_CAPTURE(collide, drop, dropAt)->Arg(1'000)->Arg(256'000);
BENCHMARK_CAPTURE(collide, glance, glanceAt)->Arg(1'000)->Arg(256'000);
BENCHMARK_CAPTURE(collide, ball, ballAt)->Arg(1'000)->Arg(256'000);

void animate200Skeletons(benchmark::State& state) {
    std::vector<int> parents;
    // Each bone hangs from the one before and the root gets -1, so the skeleton is one unbranched
    // chain of kMaxBones bones.
    for (int bone = 0; bone < kMaxBones; ++bone) parents.push_back(bone - 1);
    const auto clip = Ref<RpHAnimAnimation>::adopt(RpHAnimAnimationCreate(kMaxBones, 31, 1.0f));
    for (std::size_t i = 0; i < clip->keys.size(); ++i) {
        const float angle = 0.002f * static_cast<float>(i);
        clip->keys[i].rotation = {std::sin(angle), 0, 0, std::cos(angle)};
    }
    std::vector<RwFrame*> skeletons(200);
    for (RwFrame*& top : skeletons) {
        top = RpHAnimSkeletonCreate(parents, clip->pose(0));
        RpHAnimHierarchySetCurrentAnim(top->hierarchy, clip);
    }

    for (auto _ : state) {
        for (RwFrame* top : skeletons) {
            RpHAnimHierarchyAddAnimTime(top->hierarchy, 1.0f / 60.0f);
            RpHAnimHierarchyUpdateMatrices(top->hierarchy);
        }
    }
    for (RwFrame* top : skeletons) RwFrameDestroyHierarchy(top);
}
BENCHMARK(animate200Skeletons)->Unit(benchmark::kMicrosecond);

// Textured, fogged ground filling the picture, out to a far plane of 10. Reading the picture waits for the driver.
void drawTerrain(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count, and
    // the static starts the console just once.
    static const bool canDraw = consoleStartWindowless({.draw = true});
    if (!canDraw) return state.SkipWithError("no OpenGL");
    RpWorld* world = makeTerrain(16);
    world->materials[0]->texture = Ref<RwTexture>::adopt(
        RwTextureCreate("", {.width = 128, .height = 128, .pixels = std::vector(128 * 128, RwRGBA{90, 140, 60, 255})}));
    RwCamera* camera = RwCameraCreate();
    camera->frame = Ref<RwFrame>::adopt(RwFrameCreate());
    // The tilt comes first in the product, so it turns the camera in place and leaves the offset
    // to the middle of the terrain unturned.
    camera->frame->matrix = rotationMatrix(kAxisX, 35.0f) * translationMatrix(boxCenter(world->boundingBox) + kAxisY);
    RwCameraSetViewWindow(camera, {0.7f, 0.525f});
    RwRenderStateSet(kStateFog, true);

    for (auto _ : state) {
        RwCameraClear(camera, {});
        RwCameraBeginUpdate(camera);
        RpWorldRender(world);
        RwCameraEndUpdate(camera);
        benchmark::DoNotOptimize(consoleReadPicture());
    }
    RwCameraDestroy(camera);
    RpWorldDestroy(world);
}
// Time spent waiting for the driver is not processor time of this thread, so the wall clock is
// what counts.
BENCHMARK(drawTerrain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
