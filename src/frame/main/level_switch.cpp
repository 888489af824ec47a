/*
 * Replaces the running level with the requested one. countDownLevelRequest lowers g_levelChanged
 * to 1 and fades the picture; switchLevel takes the request, settles the stats and the save
 * record, frees the old level and loads the new one. `level` has to change first, because the
 * stats, the demo and the file names are chosen by it. A level that fails to load is replaced by
 * the title.
 */
#include "frame/main/level_switch.h"

#include "frame/demo.h"
#include "frame/engine_utils.h"
#include "frame/level_request.h"
#include "frame/main/loading_screen.h"
#include "frame/main_camera.h"
#include "frame/music.h"
#include "frame/pad.h"
#include "frame/rumble.h"
#include "frame/sound.h"
#include "frame/text.h"
#include "frontend/dialogue.h"
#include "frontend/hud/gem_counter.h"
#include "frontend/message_files.h"
#include "frontend/save/save_record.h"
#include "frontend/screen_flags.h"
#include "frontend/screens/screens.h"
#include "hero/aura.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "platform/console/os.h"
#include "platform/engine/memory.h"
#include "platform/report.h"
#include "script/generic/screen_fade.h"
#include "world/banks/banks.h"
#include "world/camera/script_camera.h"
#include "world/collision/sphere_cache.h"
#include "world/cutscene/timeline.h"
#include "world/level.h"

namespace {

constexpr int kFadeFrames = 27;
constexpr int kFadePerFrame = 10;
constexpr int kBlankFrames = 5;

RwTexDictionary* mainTexDic = nullptr;

bool isCountdownHeld() {
    return isPauseScreenUp() || PAUSE_FROM_DIALOG || OPTION_MENU_FLAG || EXTRA_OPTION_MENU_FLAG || CONTROLLER_MENU_FLAG;
}

// A request that names no level reloads this one.
void takeRequest() {
    g_levelChanged = 0;
    loading = 1;
    setScreenFade(kScreenClear);
    if (gActivePads[0]) gActivePads[0]->playActive = true;
    CParsedScript_releaseAllLines(g_info);
    CParsedScript_releaseAllLines(g_memCardMsg);

    if (newlevel != kNoLevel && newlevel != level) {
        oldlevel = level;
        level = newlevel;
    }
    newlevel = kNoLevel;
    clearPadWords();
}

void resetLevelCounters() {
    dorrelSaveData.gemCounter = 0;
    dorrelSaveData.chestCounter = 0;
    MAX_NUM_OF_GEMS_PER_LEVEL = 0;
    NUM_OF_GEMS_INSTANCES_PER_LEVEL = 0;
    GLOBAL_GEM_COUNTER_STATE = GemCounterState::Hidden;
}

void startAfresh() {
    setSaveGameDataToDefault();
    setDorrelStatstoDefault();
    currentNum = 0;
    GEMS_COUNTER_FLAG = false;
    QUIT_GAME = false;
    MAIN_MENU_FLAG = true;
    GET_MEMCARDMSG_FLAG = true;
}

void carryStatsOver() {
    // A record just read from a card must not be overwritten by the stats of the level being left.
    // The flag covers one switch only.
    if (!GAME_HAS_LOADED) setSaveDataFromStat();
    GAME_HAS_LOADED = false;
    // `level` is already the new one here. The title's 99 lies outside the table, so it starts
    // from 0.
    currentNum = level >= 0 && level < kLevelTableSize ? dorrelStats.levelGems[level] : 0;
}

void releaseLevel() {
    padDataStruct_setMotors(gActivePads[0], 0, 0);
    unloadCurrentLevel();
    releaseLoadingScreen();
    sprites = {};
    RwFreeListPurgeAllFreeLists();
    RwResourcesEmptyArena();
}

// These refer to instances, channels and text of the level that releaseLevel has just destroyed,
// so they must be reset before the loader makes new ones.
void forgetLevelObjects() {
    dorrelInst = nullptr;
    aura_id = player_id[0] = glow_id[0] = kNoSlot;
    spots_id = target_id = halo_id = gemManagerId = kNoSlot;
    MENU_SOUND_CHANNEL = kNoChannel;
    g_activeCameraInst = {};
    g_tomAnim.paused = true;
    cinematic = kNoCinematic;
    gObjMove = {};

    CHAR_FLAG = false;
    GLOBAL_TEXT_TEST = true;
    GLOBAL_TEXT_start_index = {};
    GLOBAL_TEXT_end_index = {};
    clearDialogText();
}

void showBlankFrames() {
    for (int i = 0; i < kBlankFrames; ++i) showOnBlack(nullptr);
}

// Every recording starts from a new game, and no hint may interrupt it.
void startDemoIfArmed() {
    // The title plays no demo. One that starts replaces the record carryStatsOver has just made,
    // so this has to come after it and before the level loads.
    if (level == kTitleLevel || !demoStart(level, gActivePads[0])) return;
    setDorrelStatstoDefault();
    dorrelStats.hintsSeen = kHintsSilenced;
    setSaveGameDataToDefault();
    dorrelSaveData.hintsSeen = kHintsSilenced;
}

bool enterRequestedLevel() {
    takeRequest();
    resetLevelCounters();
    if (QUIT_GAME) {
        startAfresh();
    } else {
        carryStatsOver();
    }
    releaseLevel();
    forgetLevelObjects();

    showBlankFrames();
    loadLoadingScreen();
    startDemoIfArmed();
    startLoadingBar();
    const bool loaded = loadCurrentLevel();
    stopLoadingBar();
    showBlankFrames();
    return loaded;
}

void requestTitle() {
    if (demo.padHook) return menuQuitGame();
    menuOff();
    QUIT_GAME = true;
    requestLevelNow(kTitleLevel);
}

}  // namespace

void countDownLevelRequest() {
    // The count stops at 1 here and does not reach 0: takeRequest clears it when the switch is
    // made.
    if (g_levelChanged <= 1) return;
    if (!isCountdownHeld()) --g_levelChanged;
    // The fade falls by 10 a frame: a count of 27 gives 250, 10 gives 80 and 2 gives 0.
    if (g_levelChanged <= kFadeFrames) setScreenFade(kFadePerFrame * (g_levelChanged - 2));
}

// Without a world the render pass does not run, and with it would go the menus and every later switch.
void switchLevel() {
    if (enterRequestedLevel()) return;
    // The first call has used up the request, so a new one has to be made before the second.
    requestTitle();
    if (!enterRequestedLevel()) OSPanic("level_switch", __LINE__, "The title level cannot be loaded.");
}

bool loadCurrentLevel() {
    // Level 3 reads "models/level3.dic". A dictionary that cannot be opened gives null and does
    // not stop the load here.
    mainTexDic = loadTextureDictionary(formatText("models/level%i.dic", level));
    if (!loadLevel()) return false;
    if (dorrelInst || level == kTitleLevel) return true;
    reportBadFile(formatText("level %d", level), "has no hero");
    return false;
}

void unloadCurrentLevel() {
    closeBGM();
    destroyLevel();
    destroyAllSounds();
    close_sphere_cache();
    // The textures go after the level, whose models use them. The null that follows keeps a second
    // unload from destroying them again.
    closeTextureDictionary(mainTexDic);
    mainTexDic = nullptr;
}
