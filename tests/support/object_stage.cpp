/*
 * Sets up the script engine with the least it needs, and gives tests short ways to run scripts and
 * place objects. open writes the master script, the definitions and the models to the scratch
 * disc, mounts it, starts the engine and then loads the floor as the world. Scripts written in the
 * test go through the same parser, and runFrames moves the objects on.
 */
#include "support/object_stage.h"

#include <sstream>

#include "frame/clock.h"
#include "frame/engine_utils.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "hero/hero.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame.h"
#include "script/commands/dispatcher.h"
#include "script/engine.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/level.h"

namespace {

// Holds values below 2^24, since the fourth byte is fixed at 0: 300 gives the bytes 44, 1, 0, 0.
std::string littleEndian(std::size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16), 0};
}

// The smallest model file: one quad, given counter-clockwise.
std::string quadFile(const RwV3d& a, const RwV3d& b, const RwV3d& c, const RwV3d& d) {
    // Two triangles that share the edge from a to c. Six corners of three 4-byte floats make the
    // 72 bytes that the JSON states.
    const RwV3d corners[] = {a, b, c, a, c, d};
    const std::string data(reinterpret_cast<const char*>(corners), sizeof corners);
    std::string json = R"({"asset":{"version":"2.0"},"nodes":[{"mesh":0}],"buffers":[{"byteLength":72}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"bufferViews":[{"buffer":0,"byteLength":72}],
        "accessors":[{"bufferView":0,"componentType":5126,"count":6,"type":"VEC3"}]})";
    // Chunks of a binary glTF file must be a multiple of 4 long, and JSON is padded with spaces:
    // 301 becomes 304.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The explicit length keeps the null byte that belongs to the chunk's name.
    const std::string chunks =
        littleEndian(json.size()) + "JSON" + json + littleEndian(data.size()) + std::string("BIN\0", 4) + data;
    return "glTF" + littleEndian(2) + littleEndian(12 + chunks.size()) + chunks;
}

CParsedScript parse(std::string_view text) {
    CParsedScript script;
    CParsedScript_loadScriptFromBuffer(script, text);
    CParsedScript_makeCommandsLowercase(script);
    return script;
}

}  // namespace

testing::AssertionResult isNear(const RwV3d& actual, const RwV3d& expected, float tolerance) {
    if (RwV3dLength(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

void ObjectStage::open(std::string_view definitions) {
    disc.add("game.gam", "totallevels: 1\npath2_lvl: First level.lvl\npath2_obd: objects.obd");
    disc.add("objects.obd", definitions);
    disc.add("panel.dff", quadFile({-1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {-1, 2, 0}));
    const std::string floor = quadFile({-20, 0, 20}, {20, 0, 20}, {20, 0, -20}, {-20, 0, -20});
    for (const char* name : {"floor.bsp", "floor0.bsp", "floor2.bsp"}) disc.add(name, floor);
    // Everything that the engine reads at its start must have been added by now.
    disc.mount();

    Clear_Objects();
    randInit(kRandTableSize);
    secondsPassed = 0.016f;
    ps2ScriptEngine_init("game.gam");

    Scene.world = Scene.parts[0] = BspLoad("floor.bsp");
    worldBbox = {uniform(20.0f), uniform(-20.0f)};
    Scene.camera = RwCameraCreate();
    Scene.camera->frame = RwFrameCreate();
}

void runScript(std::string_view text) {
    CParsedScript script = parse(text);
    CParsedScript_execute(script);
}

void placeObject(std::string_view type, const RwV3d& pos, std::string_view shape, std::string_view after) {
    const auto [x, y, z] = pos - WorldMiddle;
    std::ostringstream block;
    // Scripts count from WorldMiddle and have their third axis upwards: an offset of (1, 2, 3) is
    // written as "1 -3 2".
    block << "begin_obj: " << type << "\npos: " << x << ' ' << -z << ' ' << y << '\n'
          << shape << "\nno_userprops:\n"
          << after << "\nend_obj:";
    runScript(block.str());
}

bool ObjectStage::runLine(std::string_view text, int& ctx) {
    return cmd_funct_executeScriptCommand(parse(text).lines.at(0), ctx);
}

bool ObjectStage::runLine(std::string_view text, const Instance* current) {
    // What the command does to this local context is lost; a test that wants to see it calls the
    // other overload.
    int ctx = current ? current->index : kNoSlot;
    return runLine(text, ctx);
}

Instance* ObjectStage::place(const RwV3d& pos, InstanceCode code) {
    Instance* self = instanceAt(init_inst(pos, g_objTOC_loadDffByName("panel"), InstanceKind::Model, code));
    // Without a slot for the instance the caller gets null.
    if (!self) return nullptr;
    self->scale = uniform(1.0f);
    posRotObjectScale(self);
    return self;
}

Instance* ObjectStage::placeHero(const RwV3d& pos) {
    dorrelInst = place(pos);
    dorrelInst->radius = 0.1f;
    return dorrelInst;
}

void ObjectStage::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Objects deleted during the update are cleared away before the frame is counted.
        update_objects();
        delete_objects();
        countFrame();
    }
}
