/*
 * Keeps one row for each level: a look, a music starter, an optional dressing function and the
 * names of its HUD counters. dressingOf turns a level number into its row, and levelInit copies
 * the look into the scene's globals, starts the music and then runs the dressing function. Those
 * functions load models before they make instances or flocks from them, and some read oldlevel to
 * stand the hero at the way he came in. They count on WorldMiddle being known and on levelInit
 * having reset LevelMiddle and the shared counters first.
 */
#include "script/types/level_dressing.h"

#include <array>

#include "enemies/vorlak/arena/pit.h"
#include "frame/level_request.h"
#include "frame/music.h"
#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/flock.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "script/types/type_table.h"
#include "world/ambience.h"
#include "world/banks/sound_ids.h"
#include "world/level.h"
#include "world/music_controllers.h"
#include "world/sound_controllers.h"
#include "world/waypoints.h"
#include "world/weather/ground_fog.h"
#include "world/weather/sky.h"
#include "world/weather/weather.h"
#include "worlds/factory/factory_ambience.h"
#include "worlds/factory/factory_state.h"
#include "worlds/house/house.h"
#include "worlds/spirit/castle/orbit_debris.h"
#include "worlds/spirit/castle/vortex.h"
#include "worlds/spirit/ship/ship_sounds.h"
#include "worlds/spirit/trials/rooms.h"

namespace {

constexpr float kWindSpeed = 0.00025f;
// A quarter of kWindSpeed: 0.00025 / 4 = 0.0000625. The two are passed together in every
// init_weather call here, so change them as a pair.
constexpr float kWindVariation = 0.0000625f;
constexpr int kCallIntervals[] = {3600, 4800, 6000};  // frames between the calls of a level's three ambient animals

// All jitter, decay; range across and up; scale; vertical factor; speed; jitter across and up; home and neighbour pull;
// neighbour distance; wing beat.
constexpr FlockTuning kVillageRats{true,     false, 0.8f, 0.001f, 1.0f, 0.9f, 0.0015f,
                                   0.00005f, 0.0f,  0.3f, 0.1f,   0.2f, 0.0f};
// Against the rats above, the range up is 0.4 instead of 0.001, the jitter up 0.0002 instead of
// none and the wing beat 1 instead of 0. These are the values that make fliers out of ground
// animals.
constexpr FlockTuning kVillageBats{true,    false,   2.0f, 0.4f, 1.3f, 0.997f, 0.007f,
                                   0.0005f, 0.0002f, 0.3f, 0.1f, 0.1f, 1.0f};
constexpr FlockTuning kForestCrows{true,    false,   2.5f, 2.0f, 1.0f, 0.996f, 0.004f,
                                   0.0001f, 0.0001f, 0.3f, 0.1f, 0.2f, 0.25f};
constexpr FlockTuning kCaveBats{true,    false,   1.5f, 0.5f, 1.0f, 0.996f, 0.004f,
                                0.0001f, 0.0001f, 0.3f, 0.1f, 0.2f, 0.9f};
// The one tuning with the first flag off and decay on; the others have them the other way round.
// Like the rats, the fish have no wing beat.
constexpr FlockTuning kPondFish{false,   true,     0.55f, 0.012f, 1.0f,  0.993f, 0.003f,
                                0.0004f, 0.00006f, 0.3f,  0.15f,  0.02f, 0.0f};
constexpr FlockTuning kTownBats{true,    false,   1.0f, 0.3f, 1.2f, 0.996f, 0.004f,
                                0.0001f, 0.0001f, 0.3f, 0.1f, 0.2f, 0.8f};
// The smallest range across, 0.15, keeps each of the town's three little groups close to its own
// spot.
constexpr FlockTuning kTownRats{true,     false, 0.15f, 0.001f, 0.7f,  0.9f, 0.0011f,
                                0.00005f, 0.0f,  0.3f,  0.1f,   0.05f, 0.0f};
constexpr FlockTuning kDungeonRats{true,     false, 1.5f, 0.001f, 1.0f, 0.9f, 0.0013f,
                                   0.00005f, 0.0f,  0.3f, 0.1f,   0.2f, 0.0f};

// Turns an offset into a world position. With the middle at (1, 2, 3), an offset of (0, -2, 1)
// gives (1, 0, 4). Positions written without it are passed on unshifted, so the two kinds must not
// be mixed up when one is copied.
RwV3d fromMiddle(float x, float y, float z) { return WorldMiddle + RwV3d{x, y, z}; }

// Takes catalogue indices, where loadModels takes names. Call it before the flocks or puzzles that
// use the types.
void loadTypes(std::initializer_list<int> types) {
    for (const int type : types) g_objTOC_loadDffByIndex(type);
}

// The result can be null, so each caller tests it before it sets anything. The code may be null
// too, as for the inside of the tower.
Instance* createModel(const RwV3d& pos, int type, InstanceCode code) {
    return instanceAt(init_inst(pos, type, InstanceKind::Model, code));
}

// Dry weather, used for its wind alone. The knights' level passes 0 and 20, the tower 0 and 0, the
// ship 2 and 0.
void startWind(int intensity, float windX) {
    init_weather(kWeatherDry, intensity, false, 0.0f, windX, 1.0f, kWindSpeed, kWindVariation);
}

// Without that waypoint he stays where the level placed him.
void moveHeroTo(std::string_view waypoint) {
    const AiPathNode* node = findWaypoint(waypoint);
    if (!node || !dorrelInst) return;
    dorrelInst->pos = node->position;
    // The hero's angle has the opposite sign to the waypoint's: a node turned by 90 stands him at
    // -90.
    dorrelInst->angY = -node->rotation.y;
    // Both calls must follow the writes above, as they carry the new place and angle on to the
    // model and to his direction vectors.
    position_object(dorrelInst);
    dorrelMatrix_anglesToVectors();
}

void dressKnightsLevel() {
    loadTypes({BAT, RAT});
    startWind(0, 20.0f);
    createFlock(fromMiddle(-7.2f, -2.18f, 9.76f), RAT, 5, kVillageRats);
    createFlock(fromMiddle(-0.63f, 0.0f, 9.3f), BAT, 15, kVillageBats);
    // Arriving from a level that is not named here leaves him where the placement script put him.
    // The same holds for the other levels that test oldlevel.
    if (oldlevel == kJesterLevel) moveHeroTo("lvl2node");
    if (oldlevel == kTowerLevel) moveHeroTo("lvl3node");
    if (oldlevel == kThievesLevel) moveHeroTo("lvl4node");
    // The sound sits at the very point the bats circle; move one and the other no longer matches.
    init_SoundFX(fromMiddle(-0.63f, 0.0f, 9.3f), kSoundWaterfall, kBankSounds, 3.526f, 3.0f, 0.5f);
    init_LV1Ambiance({-0.859f, -0.705f, 2.425f}, {0.147f, -0.705f, -1.554f});
}

// Only the place and the timing differ from drip to drip; bank, sound and the remaining settings
// are fixed here.
void createDrip(const RwV3d& pos, int waitFrames, int waitSpread) {
    init_SoundFXTimer(kBankSounds, pos, kSoundDrip, kPositional, 61, waitFrames, waitSpread, 1.5f, 1.5f, 0.5f);
}

void dressJesterLevel() {
    // A partial count starts again on each entry, while a full one is kept: one piece short of the
    // goal goes back to 0, the goal itself stays.
    if (dorrelPuzzles.swordRockPieces < kSwordRockPiecesGoal) dorrelPuzzles.swordRockPieces = 0;
    loadTypes({CROW, BAT});
    // The waits and spreads differ among the four drips, so that they do not fall into one rhythm.
    createDrip({12.018f, -2.964f, 0.0f}, 180, 60);
    createDrip({12.544f, -2.367f, 2.614f}, 240, 60);
    createDrip({13.875f, -2.424f, 1.865f}, 180, 80);
    createDrip({14.092f, -2.985f, -0.733f}, 300, 30);
    for (const int interval : kCallIntervals) init_LV2Ambiance(interval, 0.5f, 100.0f);
    create_fog_inst({3.9f, -4.66f, -2.71f}, true, 3.0f, 0.2f, 0.8f, 0.5f, 0.2f);
    create_fog_inst({-6.4f, -2.7f, -0.8f}, true, 2.0f, 0.18f, 0.6f, 0.4f, 0.17f);
    create_fog_inst({-0.3f, -6.2f, 1.45f}, true, 3.0f, 0.2f, 0.8f, 0.5f, 0.2f);
    createFlock(fromMiddle(0.153f, -2.6f, 0.6f), CROW, 20, kForestCrows);
    createFlock(fromMiddle(12.82f, -2.3f, 0.67f), BAT, 15, kCaveBats);
}

// The inside of the tower is two models: one to see and one to bump into.
void openTower(int interior, int interiorCollision) {
    // Gets the render flag and no collision flag, so the hero never bumps into the detailed model.
    if (Instance* seen = createModel({1.785f, -1.02f, -8.682f}, interior, nullptr)) {
        seen->flags |= kFlagNotUpdated;
        lightMeOff(seen);
        setAtomicFlags(seen, kAtomicRender);
        posRotObject(seen);
    }
    // The reverse of the model above: collision without rendering. It stands 0.001 off in x and
    // 0.007 in z, so the two positions are not interchangeable.
    if (Instance* solid = createModel({1.784f, -1.02f, -8.689f}, interiorCollision, nullptr)) {
        solid->flags |= kFlagNotUpdated;
        setAtomicFlags(solid, kAtomicCollisionTest);
        posRotObject(solid);
    }
}

void dressTowerLevel() {
    loadTypes({FISH});
    loadModels({"icon"});
    // Both insides are loaded whatever the state of the quest; only placing them depends on it.
    const int interior = g_objTOC_loadDffByName("wizint");
    const int interiorCollision = g_objTOC_loadDffByName("wizintcl");
    if (isQuestDone(kQuestTower)) openTower(interior, interiorCollision);
    startWind(0, 0.0f);
    create_fog_inst({-1.005f, -3.979f, 3.133f}, true, 3.0f, 0.1f, 0.5f, 0.5f, 0.25f);
    createFlock(fromMiddle(-2.3f, -2.4f, 12.0f), FISH, 18, kPondFish);
}

void dressThievesLevel() {
    loadTypes({BAT, RAT});
    // Calls init_weather directly because startWind can only make dry weather.
    init_weather(kWeatherSnow, 3, false, 0.8f, 10.0f, 0.768f, kWindSpeed, kWindVariation);
    createFlock(fromMiddle(-0.246f, 0.7f, 8.4f), BAT, 10, kTownBats);
    createFlock(fromMiddle(-0.172f, -0.395f, 8.47f), RAT, 3, kTownRats);
    createFlock(fromMiddle(-8.344f, -3.482f, 6.494f), RAT, 3, kTownRats);
    createFlock(fromMiddle(-6.549f, -3.498f, 4.903f), RAT, 3, kTownRats);
    for (const int interval : kCallIntervals) init_LV4Ambiance(interval, 0.1f, 3.0f);
}

void dressDragonsLevel() { init_LavaSound(kSoundLavaLoop, 0.8f, 3.224f, -1.882f); }

void dressFairgroundLevel() {
    if (oldlevel == kBigTopLevel) moveHeroTo("lvl11node");
    if (oldlevel == kJackLevel) moveHeroTo("lvl8node");
    loadModels({"ticket1", "ticket2"});
}

// The sky is centred on the level and scaled unevenly, 1.9 across and 1.6 up. The scale has to be
// set before posRotObjectScale, which applies it.
void createShipSky(int type) {
    Instance* sky = createModel(WorldMiddle, type, sphereSkyCode);
    if (!sky) return;
    sky->scale = {1.9f, 1.6f, 1.9f};
    posRotObjectScale(sky);
}

void createVortexAhead(int type) {
    // The x of -3.6 is the same shift that dressShipLevel gives LevelMiddle, but here it is
    // written as an absolute position.
    Instance* vortex = createModel({-3.6f, WorldMiddle.y, 25.0f}, type, fadeVortexCode);
    if (!vortex) return;
    record<SpinningVortex>(vortex).spinRate = -0.4f;
    vortex->angY = 180.0f;
    vortex->scale = {6.0f, 6.0f, 12.0f};
    vortex->renderMode = RenderMode::Blended;
    vortex->alpha = 254;
    vortex->radius += 1.0f;
    // With no flags set the vortex is neither drawn nor tested for collision until its flags are
    // set again.
    setAtomicFlags(vortex, 0);
    posRotObjectScale(vortex);
}

void dressShipLevel() {
    // Does not add up over several visits, because levelInit sets LevelMiddle back to WorldMiddle
    // first: a middle at x 0 gives -3.6 each time.
    LevelMiddle.x -= 3.6f;
    // Progress on the ship is not carried over: stage and kegs start from 0 on every entry.
    dorrelPuzzles.shipStage = 0;
    dorrelPuzzles.kegsDelivered = 0;
    const int sky = g_objTOC_loadDffByName("fullsky");
    const int vortex = g_objTOC_loadDffByName("vortfade");
    startWind(2, 0.0f);
    init_WindSound(WorldMiddle, kSoundShipWind, 0.25f, 100.0f);
    init_CreakSound({-3.601f, -3.764f, -0.82f}, 300, 5.0f, 3.0f, 2.0f);
    init_HookSound();
    createShipSky(sky);
    createVortexAhead(vortex);
}

// Sets the height at which the sky shell stops the hero, 3 above the middle: a middle at y 2 gives
// 5.
void dressJackLevel() { skyY = WorldMiddle.y + 3.0f; }

void dressSpiritTestsLevel() {
    // The rocks and rats are loaded before the puzzles and the flock are set up.
    loadTypes({ROCK1, ROCK2, RAT});
    setupSpectrePuzzle();
    setupFanPuzzle();
    setupArchPuzzle();
    setupTrenchPuzzle();
    createFlock(fromMiddle(-8.3f, -3.145f, 18.2f), RAT, 5, kDungeonRats);
}

// The spin rate goes into the instance's own record, so whirls of one type can turn at different
// rates. The instance is returned so that the caller can change it further, as is done for the
// veil.
Instance* createWhirl(int type, float height, float spinRate) {
    Instance* whirl = createModel(fromMiddle(0.0f, height, 0.0f), type, vortexCode);
    if (!whirl) return nullptr;
    record<SpinningVortex>(whirl).spinRate = spinRate;
    whirl->scale = uniform(1.0f);
    return whirl;
}

void dressCastleLevel() {
    const int debris[] = {g_objTOC_loadDffByName("debris01"), g_objTOC_loadDffByName("debris02")};
    loadTypes({VORTEX, SKY10});
    gSpinAngle = 0.0f;
    // resetCounters has zeroed both spin values for every level, so this has to come after it;
    // other levels keep an increment of 0.
    gSpinInc = -0.0006f;
    createWhirl(VORTEX, 1.0f, -0.2f);
    // One unit above the first whirl and slower, at three quarters of its rate: -0.15 against
    // -0.2. An alpha of 128 out of 255 is about half.
    if (Instance* veil = createWhirl(VORTEX, 2.0f, -0.15f)) {
        veil->alpha = 128;
        veil->renderMode = RenderMode::Blended;
        setAtomicFlags(veil, kAtomicCollisionTest);
    }
    // Both debris models get the same centre and settings, so the two kinds mix in one orbit.
    for (const int type : debris) initOrbitDebris(15, fromMiddle(0.0f, 2.0f, 0.0f), type, 33.0f, -0.11f, 0.9f);
    createWhirl(SKY10, -1.0f, -0.08f);
}

void dressDynamoLevel() {
    if (oldlevel == kRobotKeysLevel) moveHeroTo("lvl13node");
    loadModels({"card1", "card2"});
    // Coming back after the quest is done puts the puzzles straight into their solved state.
    if (isQuestDone(kQuestFactoryPower)) level12_solveAllPuzzles();
    init_Level12AmbianceSound();
}

void dressFinalBattleLevel() {
    // The double ammo count is cleared on entry, so none is brought into the battle.
    dorrelStats.doubleAmmo = 0;
    loadModels({"metalcage", "dome01", "dome02", "dome03", "dome04"});
    vorlakPitInit({0.0f, -0.6f, 0.0f}, 150, 0.5f, 3.0f);
    vorlakWorldStateSet(kDomeStanding);
}

void dressHouse() {
    const Zone cameFrom = getZone(oldlevel);
    init_LV16Ambiance(cameFrom);
    init_weather(kWeatherRain, 3, true, 0.9f, 10.0f, 15.0f, kWindSpeed, kWindVariation);
    // An instance without a model, there only to run houseCode; its slot is not needed again, so
    // the result is dropped.
    init_inst({-0.305f, 0.14f, -3.92f}, kUntyped, InstanceKind::Code, houseCode);
    // The zone and not the exact level picks the waypoint, so all levels of a zone share one way
    // in. From the house's own zone he stays where he was placed.
    switch (cameFrom) {
    case kZoneMedieval: moveHeroTo("lvl1node"); break;
    case kZoneCarnival: moveHeroTo("lvl6node"); break;
    case kZoneFactory: moveHeroTo("lvl12node"); break;
    case kZoneSpirit: moveHeroTo("lvl7node"); break;
    case kZoneHouse: break;
    }
}

// Repeats one value in red, green and blue, so grey(0.2) is {0.2, 0.2, 0.2}; alpha is left to the
// type.
constexpr RwRGBAReal grey(float value) { return {value, value, value}; }

constexpr RwRGBAReal kDusk{0.237f, 0.249f, 0.267f};
constexpr RwRGBAReal kDim = grey(0.2f);
// As a world ambient this has a second effect: brightenWorld returns at once when all three parts
// are 0.
constexpr RwRGBAReal kNone = grey(0.0f);

using enum AmbientOn;

// From level 1 on.
const std::array<LevelDressing, kLastLevel> kLevels{{
    {{7.3f, 3.1f, {34, 35, 45}, kDusk, {0.021f, 0.057f, 0.099f}, ModelsAndWorld, 108},
     init_Level1BGM,
     dressKnightsLevel,
     {"armorCounter", "archerCounter"}},
    {{6.1f, 3.2f, {91, 123, 68}, kDusk, {0.103f, 0.083f, 0.122f}, ModelsAndWorld, 108},
     init_Level2BGM,
     dressJesterLevel,
     {"coinsCounter"}},
    {{11.0f, 4.6f, {27, 24, 32}, kDusk, kNone, Models, 145}, init_Level3BGM, dressTowerLevel, {"orbgenCounter"}},
    {{5.7f, 0.0f, {11, 16, 29}, grey(0.15f), kNone, Models}, init_Level4BGM, dressThievesLevel, {"king_keyCounter"}},
    {{16.6f, 4.4f, {90, 84, 57}, grey(0.5f), {0.134f, 0.034f, 0.128f}}, [] { initBGM("DRAGCAVE"); }, dressDragonsLevel},
    {{13.0f, 10.0f, {0, 0, 0}, kDim, kNone, Models, 85},
     init_Level6BGM,
     dressFairgroundLevel,
     {"lvl06_blockCounter", "gtimerCounter", "duckCounter", "targetCounter", "bottleCounter"}},
    {{60.0f, 55.0f, {90, 80, 40}, kDim, kNone, Models}, init_boatBGM, dressShipLevel, {"carrykegCounter"}},
    {{24.6f, 6.1f, {73, 23, 93}, kDim, {0.236f, 0.206f, 0.23f}, ModelsAndWorld, 85},
     init_Level8BGM,
     dressJackLevel,
     {"jacknboxCounter"}},
    {{18.0f, 8.0f, {90, 90, 90}, kNone, kNone, Nothing},
     init_Level9BGM,
     dressSpiritTestsLevel,
     {"gtimerCounter", "spectresCounter"}},
    {{40.0f, 30.0f, {6, 0, 4}, kDim, {0.01f, 0.0f, 0.01f}},
     [] { initBGM("VORLAKCO"); },
     dressCastleLevel,
     {"seal1Counter", "seal2Counter", "seal3Counter"}},
    {{20.6f, 0.0f, {29, 23, 40}, kDim, kNone, Models}, [] { initBGM("BTOPMAIN"); }, nullptr, {"gtimerCounter"}},
    {{10.0f, 0.6f, {90, 52, 65}, {0.317f, 0.185f, 0.244f}, {0.116f, 0.019f, 0.038f}, ModelsAndWorld, 100},
     init_Level12BGM,
     dressDynamoLevel,
     {"wasp_pipeCounter"}},
    {{9.0f, 4.2f, {23, 17, 49}, kDim, grey(0.15f)}, init_Level13BGM},
    {{10.0f, 8.0f, {90, 90, 90}, kDim, kDim, ModelsAndWorld, 80}, [] { initBGM("LV14AR1"); }},
    {{15.0f, 5.8f, {0, 12, 27}, kDim, kNone, Models}, init_Level15BGM, dressFinalBattleLevel},
    {{7.8f, 2.3f, {7, 19, 34}, {0.305f, 0.302f, 0.285f}, {0.138f, 0.188f, 0.148f}},
     [] { initBGM("HOUSE"); },
     dressHouse},
}};

}  // namespace

// The range test comes before the subtraction, so no number can index outside the table. Level 1
// gives row 0 and the house, level 16, gives row 15. The pointer leads into a constant table, so
// it stays valid and must not be freed.
const LevelDressing* dressingOf(int levelNumber) {
    return levelNumber >= kFirstLevel && levelNumber <= kLastLevel ? &kLevels[levelNumber - kFirstLevel] : nullptr;
}
