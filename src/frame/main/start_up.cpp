/*
 * Brings the game up to the title menu and takes it down again. The engine comes first because the
 * services and the loading screen build on it, and the title level is loaded last, before the card
 * check. tearDownGame runs roughly the other way: level, loading screen, memory pools, lights and
 * scripts, then world and camera, with the engine itself at the end.
 */
#include "frame/main/start_up.h"

#include "frame/debug_text.h"
#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/main/boot_card_check.h"
#include "frame/main/events.h"
#include "frame/main/level_switch.h"
#include "frame/main/loading_screen.h"
#include "frame/main_camera.h"
#include "frame/music.h"
#include "frame/pad.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/sound.h"
#include "frontend/dialogue.h"
#include "frontend/language.h"
#include "frontend/save/save_record.h"
#include "frontend/screen_flags.h"
#include "frontend/settings.h"
#include "hero/hero.h"
#include "platform/engine/engine.h"
#include "platform/engine/light.h"
#include "platform/engine/world.h"
#include "platform/report.h"
#include "script/engine.h"
#include "script/instance.h"
#include "script/types/level_init.h"
#include "world/ai_tuning.h"
#include "world/banks/banks.h"

namespace {

constexpr int kDemoSeconds = 30;

RtCharset* gCharset = nullptr;

void startServices() {
    AiInitControls();
    randInit(kRandTableSize);
    Clear_Objects();
    // The loading screen tests the camera for null, so both pointers must hold a definite value
    // before anything is shown.
    Scene.world = nullptr;
    Scene.camera = nullptr;
    RwResourcesSetArenaSize(kResourceArenaSize);
    InitSound();
    ezBgmInit();
    gCharset = RtCharsetCreate({255, 255, 255, 255}, {0, 0, 0, 255});
    ps2ScriptEngine_init("scriptC/dorrel.gam");
    globalInit();
}

void prepareTitleMenu() {
    g_controlConfig_setConfigType(kConfigStandard);
    setSaveGameDataToDefault();
    setDorrelStatstoDefault();
    set_MemCard();
    // The first frame finds this flag up and runs the main menu.
    MAIN_MENU_FLAG = true;
    menuDemoTimeout = kMenuDemoDelay;
    GLOBAL_TEXT_TEST = true;
}

void destroyLight(RpLight*& light) {
    if (!light) return;
    RwFrame* frame = light->frame;
    // The frame is unhooked before it is destroyed, so that the light does not point at freed
    // memory. The caller's pointer is cleared as well, which makes a second call harmless.
    light->frame = nullptr;
    RwFrameDestroy(frame);
    RpLightDestroy(light);
    light = nullptr;
}

}  // namespace

bool _TEMPinitialise3D() {
    clearPadWords();
    player = 0;
    demoInit(kDemoSeconds);
    demoSetDirectory("scriptC/demos/");
    level = kTitleLevel;
    if (!RsRwInitialize()) return false;

    startServices();
    prepareTitleMenu();
    // Comes before the level, whose early reads need a current texture dictionary.
    loadLoadingScreen();
    if (!loadCurrentLevel()) {
        reportBadFile("the title level", "cannot be loaded");
        return false;
    }
    padAnd = kAllButtons;
    runBootCardCheck();
    return true;
}

void tearDownGame() {
    unloadCurrentLevel();
    releaseLoadingScreen();
    // The level leaves stale pointers in the table and the loading screen clears just its own
    // slots, so the whole table is emptied here.
    sprites = {};
    RwFreeListPurgeAllFreeLists();
    RwResourcesEmptyArena();
    globalRelease();
    dbprintf_release();
    for (RpLight** light : {&direct, &direct2, &ambient, &ambient2}) destroyLight(*light);
    ps2ScriptEngine_release();

    RpWorldDestroy(Scene.world);
    Scene.world = nullptr;
    CameraDestroy(Scene.camera);
    Scene.camera = nullptr;
    RtCharsetDestroy(gCharset);
    gCharset = nullptr;
    RsRwTerminate();
}
