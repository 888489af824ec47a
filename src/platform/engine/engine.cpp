/*
 * Takes the engine up and down through four stages, one step at a time. `stage` decides which
 * lifecycle call may run; one made out of turn returns false and changes nothing. Plug-ins open in
 * the order they were registered, close in reverse, and stay registered until RwEngineTerm. The
 * switch that lets draw calls through is kept here too.
 */
#include "platform/engine/engine.h"

#include <vector>

#include "platform/console/video.h"
#include "platform/engine/free_list.h"
#include "platform/engine/gl/device.h"
#include "platform/engine/texture.h"

namespace {

enum class Stage { Idle, Initialised, Open, Started };

struct Plugin {
    bool (*open)();
    void (*close)();
};

Stage stage = Stage::Idle;
std::vector<Plugin> plugins;
bool submission = true;

bool advance(Stage from, Stage to) {
    if (stage != from) return false;
    stage = to;
    return true;
}

bool takesPlugins() { return stage == Stage::Initialised; }

// `count` is how many are open. The last one opened closes first, so the plug-ins registered
// before it are still open while its `close` runs.
void closePlugins(std::size_t count) {
    while (count-- > 0) plugins[count].close();
}

}  // namespace

bool RwEngineInit(const RwMemoryFunctions* memory, unsigned /*flags*/, std::size_t resourceArenaSize) {
    if (!advance(Stage::Idle, Stage::Initialised)) return false;
    setMemoryFunctions(memory);
    RwResourcesSetArenaSize(resourceArenaSize);
    return true;
}

// The stage moves only after the last plug-in has opened, so advance() would be too early here. A
// failed attempt leaves it at Initialised, and the call can be made again.
bool RwEngineOpen() {
    if (stage != Stage::Initialised) return false;
    for (std::size_t opened = 0; opened < plugins.size(); ++opened) {
        if (plugins[opened].open()) continue;
        // The plug-in that failed is not closed itself: when the third of three fails, `opened` is
        // 2, and numbers 1 and 0 are closed.
        closePlugins(opened);
        return false;
    }
    stage = Stage::Open;
    return true;
}

bool RwEngineStart() {
    if (!advance(Stage::Open, Stage::Started)) return false;
    // A second start does not inherit the render states of the run before.
    rwRenderStates = {};
    return true;
}

bool RwEngineStop() {
    if (!advance(Stage::Started, Stage::Open)) return false;
    RwTexDictionarySetCurrent(nullptr);
    RwTexDictionaryDestroy(RwTexDictionaryGetCurrent());
    return true;
}

bool RwEngineClose() {
    if (!advance(Stage::Open, Stage::Initialised)) return false;
    closePlugins(plugins.size());
    return true;
}

bool RwEngineTerm() {
    if (!advance(Stage::Initialised, Stage::Idle)) return false;
    plugins.clear();
    // The arena and the free lists are emptied while the memory functions in use since
    // RwEngineInit are still set, so that blocks go back to where they came from.
    RwResourcesEmptyArena();
    RwFreeListPurgeAllFreeLists();
    setMemoryFunctions(nullptr);
    return true;
}

bool RwEngineRegisterPlugin(bool (*open)(), void (*close)()) {
    if (!takesPlugins()) return false;
    plugins.push_back({open, close});
    return true;
}

bool RpWorldPluginAttach() { return takesPlugins(); }
bool RpSkinPluginAttach() { return takesPlugins(); }
bool RpHAnimPluginAttach() { return takesPlugins(); }
bool RpRandomPluginAttach() { return takesPlugins(); }
bool RpCollisionPluginAttach() { return takesPlugins(); }
bool RpMatFXPluginAttach() { return takesPlugins(); }
bool RpMorphPluginAttach() { return takesPlugins(); }

void RwEngineSetSubmission(bool on) {
    // What was drawn so far still goes out under the old setting.
    flushBatch();
    submission = on;
}

bool RwEngineIsSubmitting() { return submission && videoHasOpenGl(); }

RtCharset* RtCharsetCreate(const RwRGBA& foreground, const RwRGBA& background) {
    auto* charset = createObject<RtCharset>();
    if (charset) *charset = {foreground, background};
    return charset;
}

void RtCharsetDestroy(RtCharset* charset) { destroyObject(charset); }
