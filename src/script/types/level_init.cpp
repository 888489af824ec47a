/*
 * Takes a level whose objects are already placed and makes it ready to show. levelInit sets the
 * order: counters and texts, models for the HUD, a black screen, a default look, the level's own
 * dressing, then the light colours, and last the hero's sky shell and camera. The steps pass their
 * results on through globals such as amb, amb2 and collideSkyAtomic, so a step moved ahead of the
 * one that fills them works with the last level's values.
 */
#include "script/types/level_init.h"

#include "frame/demo.h"
#include "frame/level_request.h"
#include "frame/pad.h"
#include "frame/scene.h"
#include "frontend/dialogue.h"
#include "frontend/language.h"
#include "frontend/message_files.h"
#include "frontend/screen_flags.h"
#include "frontend/settings.h"
#include "fx/pickups/pickup.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "hero/upgrade_screen.h"
#include "platform/engine/atomic.h"
#include "platform/engine/light.h"
#include "platform/engine/world.h"
#include "script/generic/appearance.h"
#include "script/generic/screen_fade.h"
#include "script/level_catalogue.h"
#include "script/object_catalogue.h"
#include "script/types/level_dressing.h"
#include "world/camera/game_camera.h"
#include "world/cutscene/timeline.h"
#include "world/level.h"
#include "world/sectors.h"
#include "world/weather/weather.h"
#include "worlds/carnival/mini_games.h"

namespace {

constexpr int kCameraSettleSteps = 40;

constexpr Localized kInfoFiles{
    {"scriptC/info.dat", "scriptC/infoF.dat", "scriptC/infoG.dat", "scriptC/infoS.dat", "scriptC/infoI.dat"}};
constexpr Localized kCardMessageFiles{{"scriptC/memcard.dat", "scriptC/memcardf.dat", "scriptC/memcardg.dat",
                                       "scriptC/memcards.dat", "scriptC/memcardi.dat"}};

void resetCounters() {
    // While a demo plays, the pad's state is left alone.
    if (demo.playState != DemoPlayState::Playing && gActivePads[0]) gActivePads[0]->playActive = true;
    rain_count = snow_count = hail_count = 900;
    wind_count = 120;
    // Hard difficulty lowers both pickup values: 10 and 30 instead of 15 and 40.
    PICK_GRAB = HARD_DIFFICULTY ? 10 : 15;
    PICK_MAX = HARD_DIFFICULTY ? 30 : 40;
    questNum = kPhaseNoQuest;
    g_lvl06_flags = 0;  // on every level: the planes of the jack's level read them too
    gSpinInc = gSpinAngle = 0.0f;
    // Control stays off through the whole of levelInit; nothing here turns it on again.
    ENABLE_CONTROL = false;
}

void reloadMessages(CParsedScript& messages, const Localized& files) {
    CParsedScript_clear(messages);
    // current() is asked at each load, so a change of language shows from the next level on.
    CParsedScript_loadScriptFromFile(messages, files.current());
}

void loadTexts() {
    globalTomAnim_clear();
    globalTomAnim_loadActScript(g_curLvlScriptInfo.actPath);
    g_charDialog_load_script(g_curLvlScriptInfo.datPath);
    // Once all hints are seen, their texts are no longer read.
    if (dorrelStats.hintsSeen < kHintsAllSeen) reloadMessages(g_info, kInfoFiles);
    reloadMessages(g_memCardMsg, kCardMessageFiles);
}

// So that a counter can appear in mid-play without a read from the disc.
void preloadHUDCounters(const LevelDressing* dressing) {
    g_objTOC_loadDffByName("sblast_hud_icon");
    if (!dressing) return;
    for (const std::string_view counter : dressing->counters) g_objTOC_loadDffByName(counter);
}

void fadeInFromBlack() {
    setScreenFadeColor(0, 0, 0);
    // The cover goes on before the fade is created, so that the unfinished level does not show.
    setScreenFade(kScreenCovered);
    fadeToBlackInst_create(0, 3, 30, nullptr);
}

// Changes flags and not colours. Models gives ambient2 no flags and ambient the atomics; Nothing
// clears both.
void switchAmbient(AmbientOn on) {
    if (ambient2) ambient2->flags = on == AmbientOn::ModelsAndWorld ? kLightWorld : 0u;
    if (ambient) ambient->flags = on != AmbientOn::Nothing ? kLightAtomics : 0u;
}

// Runs before dressLevel, so a level without a row still gets these defaults.
void resetLook() {
    noFogViewDist = 12.4f;
    noFogDist = 5.3f;
    alphaThreshold = kDefaultAlphaThreshold;
    switchAmbient(AmbientOn::ModelsAndWorld);
}

void dressLevel(const LevelDressing& dressing) {
    // The house is not counted as a visited level.
    if (level != kHouseLevel) dorrelStats.levelVisited[level] = 1;
    const LevelLook& look = dressing.look;
    viewDist = look.viewDist;
    fogDist = look.fogDist;
    fogy = look.fog;
    amb = look.modelAmbient;
    amb2 = look.worldAmbient;
    switchAmbient(look.ambientOn);
    alphaThreshold = look.alphaThreshold;
    // Back to white but with the alpha kept; colour_object applies the tint later in levelInit.
    if (dorrelInst) dorrelInst->tint = {255, 255, 255, dorrelInst->tint.alpha};
    // Called without a test, so each row needs a music starter; only dress may be null.
    dressing.startMusic();
    if (dressing.dress) dressing.dress();
}

void brightenWorld(RpWorld* world) {
    if (amb2.red == 0.0f && amb2.green == 0.0f && amb2.blue == 0.0f) return;
    RpWorldLock(world);
    for (RpWorldSector& sector : world->sectors) flashWorldAmbient(sector, amb2);
    RpWorldUnlock(world);
}

// A level without a look of its own doubles what the last one left.
void applyAmbient() {
    // The doubled colour is written back, so run this once for each dressing: 0.2 becomes 0.4, and
    // a second run would make it 0.8.
    amb = {2.0f * amb.red, 2.0f * amb.green, 2.0f * amb.blue, amb.alpha};
    if (ambient2) RpLightSetColor(ambient2, amb2);
    if (ambient) RpLightSetColor(ambient, amb);
}

// An unseen lid that travels over the hero and stops him at the level's sky.
void createSkyShell() {
    Instance* shell = instanceAt(init_inst(dorrelInst->pos, GLOW, InstanceKind::Model, dorrelSkyCode));
    if (!shell) return;
    shell->scale.x = shell->scale.z = 3.0f;
    collideSkyAtomic = shell->atomic;
    // Collision without rendering is what keeps the lid unseen.
    setAtomicFlags(shell, kAtomicCollisionTest);
}

// So that the first picture is already taken from behind the hero.
void settleCamera() {
    camMode[camActiveCamera] = kCameraFollow;
    // Starts at the hero himself, with follow mode and damping set before the steps move it out.
    cameraPosition() = dorrelInst->pos;
    camDamp[camActiveCamera] = 1.0f;
    for (int i = 0; i < kCameraSettleSteps; ++i) CameraUpdate(camActiveCamera);
}

}  // namespace

void levelInit() {
    const LevelDressing* dressing = dressingOf(level);

    resetCounters();
    loadTexts();
    LevelMiddle = WorldMiddle;
    gtimer = 0;
    delete_objects();
    preloadHUDCounters(dressing);
    dorrelUpgradeItems_preloadIcons();
    fadeInFromBlack();
    if (Scene.world) WorldSetupSectorBoundingBoxes(Scene.world);
    resetLook();

    if (dressing) dressLevel(*dressing);

    if (Scene.world) brightenWorld(Scene.world);
    applyAmbient();
    // Cleared before the test for the hero, so that without one no pointer to the last level's
    // shell is left.
    collideSkyAtomic = nullptr;
    if (!dorrelInst) return;
    colour_object(dorrelInst, dorrelInst->tint.red, dorrelInst->tint.green, dorrelInst->tint.blue);
    createSkyShell();
    settleCamera();
}
