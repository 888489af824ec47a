/*
 * Builds the level whose number is in `level`, and tears it down again. loadLevel loads the world
 * and measures it first, because the pools, the sky and floor heights and the camera are all
 * placed from WorldMiddle. The title then gets only its banks and music, while other levels go
 * through populateLevel. destroyLevel deletes the objects before the models and the worlds that
 * they may still use, and only detaches the camera and lights, so that the next level can take
 * them over.
 */
#include "world/level.h"

#include "frame/engine_utils.h"
#include "frame/level_request.h"
#include "frame/main_camera.h"
#include "frame/music.h"
#include "frame/scene.h"
#include "frame/skeleton.h"
#include "frame/text.h"
#include "frontend/dialogue.h"
#include "frontend/language.h"
#include "fx/ambient/halo.h"
#include "fx/ambient/scorch.h"
#include "fx/draw/special.h"
#include "fx/draw/sprites.h"
#include "fx/pickups/gems.h"
#include "hero/hero.h"
#include "platform/engine/camera.h"
#include "platform/engine/world.h"
#include "platform/report.h"
#include "script/level_catalogue.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "script/types/level_init.h"
#include "world/banks/banks.h"
#include "world/camera/game_camera.h"
#include "world/camera/script_camera.h"
#include "world/cutscene/timeline.h"
#include "world/target_markers.h"
#include "worlds/factory/factory_state.h"

namespace {

// The upper corner comes first, then the lower, so WorldMiddle comes out at the origin on the
// title.
constexpr RwBBox kTitleBox{uniform(10.0f), uniform(-10.0f)};

// By level number.
constexpr Zone kZones[] = {
    kZoneMedieval, kZoneMedieval, kZoneMedieval, kZoneMedieval, kZoneMedieval,  // 0 to 4
    kZoneMedieval, kZoneCarnival, kZoneSpirit,   kZoneCarnival, kZoneSpirit,    // 5 to 9
    kZoneSpirit,   kZoneCarnival, kZoneFactory,  kZoneFactory,  kZoneFactory,   // 10 to 14
    kZoneSpirit,   kZoneHouse,    kZoneMedieval, kZoneMedieval, kZoneMedieval,  // 15 to 19
};

// By zone. The factory has no folder of shared textures, and borrows one.
constexpr std::string_view kZoneFolders[] = {"MODELS/MEDIEVAL/", "MODELS/HOUSE/", "MODELS/CARNIVAL/",
                                             "MODELS/MEDIEVAL/", "MODELS/SPIRIT/"};

// Gathered anew at each call, so it follows the current pointers. Each may be null, and callers
// must test for that.
std::array<RpLight*, 4> sceneLights() { return {ambient, ambient2, direct, direct2}; }

// A number below kFirstLevel that is not the title's loads nothing here. If that leaves
// Scene.world null, loadLevel reports it.
void loadWorld() {
    _setTexturePath(kZoneFolders[getZone(level)], "textures");
    if (level == kTitleLevel) {
        // Has to be set before createCamera, which copies it into the far plane of a new camera.
        viewDist = 10.0f;
        Scene.world = RpWorldCreate(kTitleBox);
    } else if (level >= kFirstLevel) {
        // The catalogue counts from zero: level 3 is entry 2.
        g_lvlTOC_loadLevelByIndex(level - 1, Difficulty::Medium);
    }
}

// Runs only while there is no camera, as destroyLevel leaves the camera in place. A failure makes
// loadLevel give up with `loading` still set.
bool createCamera() {
    Scene.camera = CameraCreate(RsGlobal.maximumWidth, RsGlobal.maximumHeight, true);
    if (!Scene.camera) return false;

    CameraInitialise();
    Scene.camera->farPlane = viewDist;
    Scene.camera->nearPlane = kNearClip;
    Scene.camera->fogPlane = 0.1f;
    return true;
}

// What the hero and his shots may need on any level.
void loadSharedModels() {
    g_objTOC_loadDffByIndex(GLOW);
    g_objTOC_loadDffByName("glow4");
    g_objTOC_loadDffByIndex(BALL);
    g_objTOC_loadDffByName("ice_ball");
    g_objTOC_loadDffByIndex(JAR);
    for (std::string_view name : {"magnet", "arrow", "burst", "burstBig", "super01", "maskObj", "mask2Obj"}) {
        g_objTOC_loadDffByName(name);
    }
}

// The loaders must stand in the order of languages that ByLanguage expects. A null entry loads no
// speech.
void loadSpeech() {
    using Loader = void (*)();
    constexpr ByLanguage<Loader> kLoaders{
        {loadSpeech_English, loadSpeech_French, loadSpeech_German, loadSpeech_Spanish, loadSpeech_Italian}};
    if (const Loader load = kLoaders.current()) load();
}

// The pools sit at WorldMiddle, so the world must have been measured. forgetObjects clears these
// slots when the pools are gone.
void createPools() {
    spots_id = init_particle_inst(WorldMiddle, spotsCode, spot_drawcode, 50);
    target_id = init_particle_inst(WorldMiddle, targetCode, particles_ST_NOZ_drawcode, 10);
    halo_id = create_halo_inst(20);
    gemManagerId = init_particle_inst(WorldMiddle, gemManagerCode, fastsprites_drawcode, 450);
}

// levelInit comes last, when the models, sounds, pools and script are in place.
void populateLevel() {
    setLevelViewdist();
    setLevelFogdist();
    loadSharedModels();
    loadSprites();
    loadSound();
    loadSpeech();
    if (level == kDynamoLevel) g_factory_init();
    createPools();
    g_setMe = 0;
    g_curLvlScriptInfo_load_tom();
    levelInit();
}

// An object's destroy callback may leave another behind, such as a last sound.
void deleteEveryObject() {
    constexpr int kMaxRounds = 8;
    // Stops as soon as the list is empty. The limit of eight rounds keeps callbacks that go on
    // creating objects from holding up the teardown for good.
    for (int round = 0; round < kMaxRounds && objectList; ++round) {
        for (Instance* object : listedObjects()) del_inst(object);
        delete_objects();  // hides the models and frees the rest
        delete_objects();
    }
}

// A slot number kept from the old level could point at an unrelated object in the next one.
void forgetObjects() {
    spots_id = target_id = halo_id = gemManagerId = kNoSlot;
    collideSkyAtomic = nullptr;
    camObjectToFollow.fill(kNoSlot);
    cameraAvoid.reset();
}

void destroyWorlds() {
    // The main world may also be listed among the parts. It is passed over here so that it is
    // destroyed once, after the loop.
    for (RpWorld*& part : Scene.parts) {
        if (part != Scene.world) RpWorldDestroy(part);
        part = nullptr;
    }
    RpWorldDestroy(Scene.world);
    Scene.world = nullptr;
}

}  // namespace

Zone getZone(int levelNumber) {
    // Level 12 gives kZoneFactory; 20 is one past the end of the table and gives kZoneHouse.
    return levelNumber >= 0 && levelNumber < std::ssize(kZones) ? kZones[levelNumber] : kZoneHouse;
}

// Without a world, both measures keep their previous values.
bool WorldMiddle_calculate() {
    if (!Scene.world) return false;
    worldBbox = Scene.world->boundingBox;
    WorldMiddle = boxCenter(worldBbox);
    return true;
}

bool loadLevel() {
    loading = 1;
    // Zero counts as not set, and would otherwise become the far plane of a new camera.
    if (viewDist == 0.0f) viewDist = 6.0f;

    loadWorld();
    if (!WorldMiddle_calculate()) {
        reportBadFile(formatText("level %d", level), "has no world that can be loaded");
        return false;
    }
    // With the middle at a height of 2, the sky is at 7 and the floor at -498. These come before
    // populateLevel so that the level's own objects can replace them.
    skyY = WorldMiddle.y + 5.0f;
    floorY = WorldMiddle.y - 500.0f;

    if (!Scene.camera && !createCamera()) return false;
    // The camera outlives the world, so it has to be added to each new one.
    RpWorldAddCamera(Scene.world, Scene.camera);
    CameraReset(Scene.world, Scene.camera);

    if (level == kTitleLevel) {
        loadTitleBanks();
        initBGM("HOUSE");
    } else {
        populateLevel();
    }

    masterCameraResize(kDefaultViewWindow);
    for (RpLight* light : sceneLights()) {
        if (light) RpWorldAddLight(Scene.world, light);
    }
    cameraPosition() = WorldMiddle + kAxisZ * 0.5f;
    loading = 0;
    return true;
}

void destroyLevel() {
    // Camera and lights must be detached while the world still exists. After a failed load there
    // may be none.
    if (Scene.world) {
        if (Scene.camera) RpWorldRemoveCamera(Scene.world, Scene.camera);
        for (RpLight* light : sceneLights()) {
            if (light) RpWorldRemoveLight(Scene.world, light);
        }
    }
    dorrelFrames = {};
    numDorrelFrames = 0;

    // The objects go first, because their destroy callbacks may still look at waypoints, clips and dialogue.
    deleteEveryObject();
    // Waits until the objects are deleted, since their callbacks may still read these slots.
    forgetObjects();
    g_charDialog_free_script();
    g_objTOC_releaseObjs();
    destroyWorlds();
}
