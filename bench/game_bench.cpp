// What the whole game costs on the sample disc. With --draw it measures drawn frames, and otherwise everything else.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "frame/level_request.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/animation.h"

namespace {

constexpr int kBatchFrames = 60;
constexpr int kFramesPerShot = 20;
constexpr int kFramesPerBend = 200;
constexpr int kAnimatedObjects = 200;

Driver* driver = nullptr;

// Full throttle through long bends, shooting all the while. The shots also turn the pages of any box.
void flyAndShoot() {
    static int frame = 0;
    ++frame;
    dorrelStats.health = MAX_HEALTH;
    driver->hold(kPADButtonL);
    driver->stick(frame / kFramesPerBend % 3 == 0 ? 0.0f : 0.6f, 0.0f);
    frame % kFramesPerShot < 2 ? driver->hold(kPADButtonA) : driver->release(kPADButtonA);
}

// `eachFrame` runs on the game's thread, which has the OpenGL context.
void play(int frames, void (*eachFrame)() = nullptr) {
    const long first = driver->shownFrames();
    driver->waitUntil(
        [&] {
            flyAndShoot();
            if (eachFrame && driver->shownFrames() != first) eachFrame();
            return false;
        },
        frames);
}

// Past the level's opening scene.
void settleIn(int wanted) {
    driver->enterLevel(wanted);
    play(600);
}

void measureFrames(benchmark::State& state, int wanted, void (*eachFrame)() = nullptr) {
    settleIn(wanted);
    while (state.KeepRunningBatch(kBatchFrames)) {
        play(kBatchFrames, eachFrame);
        if (newlevel == kNoLevel && level == wanted) continue;
        state.PauseTiming();  // he has flown into a portal
        settleIn(wanted);
        state.ResumeTiming();
    }
    state.counters["objects"] = numinst;
}

void frame(benchmark::State& state) { measureFrames(state, static_cast<int>(state.range())); }

void pace(Instance* self) {
    updateBones(self);
    self->angY += 1.0f;
    floorCode(self);
}

void twirl(Instance* self) {
    self->angY += 1.0f;
    posRotObject(self);
}

// Keeps every slot in use, with archers who walk on the spot and gems that turn.
void fillTable() {
    int walkers = 0;
    for (const Instance* object : listedObjects()) walkers += object->code == pace;
    for (int slot = 0; slot != kNoSlot && dorrelInst;) {
        const bool walks = walkers++ < kAnimatedObjects;
        const RwV3d pos =
            dorrelInst->pos + RwV3d{0.2f * static_cast<float>(numinst % 20), 0.2f, 0.01f * static_cast<float>(numinst)};
        slot = walks ? init_inst(pos, g_objTOC_findIndexForName("archer"), InstanceKind::Animated, pace)
                     : init_inst(pos, g_objTOC_findIndexForName("grngem"), InstanceKind::Model, twirl);
        if (walks && slot != kNoSlot) {
            inst[slot].animSpeed = 1.0f;
            playAnim(&inst[slot], 1);
        }
    }
}

void fullTable(benchmark::State& state) { measureFrames(state, kKnightsLevel, fillTable); }

std::vector<GLuint> trianglesDrawn;

// Waits for the picture, and counts the triangles that went into it.
void finishDrawing() {
    static GLuint query = 0;
    if (query == 0) {
        glGenQueries(1, &query);
    } else {
        GLuint triangles = 0;
        glEndQuery(GL_PRIMITIVES_GENERATED);
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &triangles);
        static long lastFrame = 0;
        if (driver->shownFrames() == lastFrame + 1) trianglesDrawn.push_back(triangles);
        lastFrame = driver->shownFrames();
    }
    glFinish();
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
}

void drawnFrame(benchmark::State& state) {
    trianglesDrawn.clear();
    measureFrames(state, static_cast<int>(state.range()), finishDrawing);
    std::ranges::sort(trianglesDrawn);
    state.counters["median triangles"] = trianglesDrawn[trianglesDrawn.size() / 2];
    state.counters["most triangles"] = trianglesDrawn.back();
}

// Includes the blank frames and the loading bar, which cost next to nothing undrawn.
void levelSwitch(benchmark::State& state) {
    for (auto _ : state) driver->enterLevel(static_cast<int>(state.range()));
}

void tourOfAllLevels(benchmark::State& state) {
    for (auto _ : state) {
        for (int wanted = kFirstLevel; wanted <= kLastLevel; ++wanted) settleIn(wanted);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

benchmark::internal::Benchmark* add(const char* name, void (*measure)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, measure)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const bool draw = argc > 1 && std::string_view(argv[1]) == "--draw";
    Driver game({.draw = draw});
    driver = &game;
    if (!game.title()) return 1;

    if (draw) {
        add("drawnFrame", drawnFrame)->DenseRange(kFirstLevel, kLastLevel)->Iterations(600);
    } else {
        add("frame", frame)->DenseRange(kFirstLevel, kLastLevel)->Iterations(6000);
        add("fullTable", fullTable)->Iterations(3000);
        add("levelSwitch", levelSwitch)->DenseRange(kFirstLevel, kLastLevel)->Iterations(5);
        add("tourOfAllLevels", tourOfAllLevels)->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
}
