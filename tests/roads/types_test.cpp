// The object system at work on the sample disc.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>

#include "frame/clock.h"
#include "frame/engine_utils.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/scene.h"
#include "hero/hero.h"
#include "platform/engine/geometry.h"
#include "platform/engine/world.h"
#include "script/generic/base_object.h"
#include "script/generic/screen_fade.h"
#include "script/level_catalogue.h"
#include "script/types/registry.h"
#include "script/types/type_table.h"
#include "support/road.h"
#include "world/waypoints.h"
#include "worlds/house/house.h"

namespace {

// It has to be a compile-time constant to unroll the rows; the test checks it against the
// registry's size before it indexes with it.
constexpr std::size_t kKeywords = 235;

TypeTable realTypes;
// Holds every keyword at the start, and loses each at its first Setup.
std::set<std::string> neverSetUp;

// Stands in for a row of the registry, and hands on to it.
template <std::size_t Row>
bool watchedSetup(SetupPhase phase, int index) {
    const std::string_view keyword = realTypes[Row].keyword;
    if (phase == SetupPhase::Setup) neverSetUp.erase(std::string(keyword));
    // The real row is put back for the call, which finds the type by keyword and would otherwise
    // come round to this function again without end.
    g_objCBArray[Row] = realTypes[Row];
    const bool alive = inst_setCallBackWithKeyword(phase, index, keyword);
    g_objCBArray[Row].allPhases = watchedSetup<Row>;
    return alive;
}

// `allPhases` is passed no row number, so each row gets its own instantiation of the watcher. The
// copy is taken first, while the rows still hold the real functions.
template <std::size_t... Rows>
void watchRegistry(std::index_sequence<Rows...>) {
    realTypes = g_objCBArray;
    for (const objCBEntry& type : realTypes) neverSetUp.emplace(type.keyword);
    ((g_objCBArray[Rows].allPhases = watchedSetup<Rows>), ...);
}

TEST(Roads, EveryTypeKeywordIsUsedOnSomeLevel) {
    Road road;
    ASSERT_TRUE(road.title());
    ASSERT_EQ(g_objCBArray.size(), kKeywords);
    watchRegistry(std::make_index_sequence<kKeywords>());

    for (int wanted = kFirstLevel; wanted <= kLastLevel; ++wanted) {
        ASSERT_TRUE(road.enterLevel(wanted));
        road.wait(120);
    }
    // The castle's level places these two itself, which runs no setup; theirs is empty.
    EXPECT_THAT(neverSetUp, testing::ElementsAre("sky10", "vortex"));
}

TEST(Roads, TheBellOpensTheDovecoteOnce) {
    Road road;
    ASSERT_TRUE(road.newGame());
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(std::tuple(fogy.red, fogy.green, fogy.blue), std::tuple(7, 19, 34));
    EXPECT_FLOAT_EQ(amb.green, 0.604f);
    EXPECT_EQ(objectsRunning(houseCode).size(), 1u);

    Instance* hatch = objectNamed("coteHatch");
    const ObjBChannel& travel = record<objB>(hatch).pos;
    const auto atRest = [&] { return travel.state == ChannelState::Stopped; };
    const auto ringBell = [](Road& player) {
        const RwV3d bell = objectNamed("coteBell")->pos;
        player.shoot(bell - RwV3d{0.8f, 0.0f, 0.0f}, bell);
        player.wait(30);
    };
    ASSERT_TRUE(road.waitUntil(atRest, 300));
    // The hatch first comes to rest at the `to` end; the bell sends it back to `from`.
    EXPECT_EQ(hatch->pos.y, travel.to.y);

    ringBell(road);
    EXPECT_EQ(record<SwitchManager>(g_objBMan).toggles, 1u << 3);
    ASSERT_TRUE(road.waitUntil(atRest, 300));
    EXPECT_EQ(hatch->pos.y, travel.from.y);

    road.wait(120);
    ringBell(road);
    // Bit 3 is still set, giving 8: a second toggle would have cleared it to 0 and set the hatch
    // moving.
    EXPECT_EQ(record<SwitchManager>(g_objBMan).toggles, 1u << 3);
    EXPECT_TRUE(atRest());
}

TEST(Roads, ComingBackFromTheTowerFadesInAtItsGate) {
    Road road;
    ASSERT_TRUE(road.enterLevel(kTowerLevel));
    ASSERT_TRUE(road.enterLevel(kKnightsLevel));
    const AiPathNode* gate = findWaypoint("lvl3node");
    EXPECT_LT(RwV3dDistance(dorrelInst->pos, gate->position), 0.01f);
    EXPECT_EQ(dorrelInst->angY, -gate->rotation.y);
    EXPECT_EQ(objectsNamed("rat").size(), 5u);
    EXPECT_EQ(objectsNamed("bat").size(), 15u);
    EXPECT_EQ(alphaThreshold, 108);

    RpWorld* onDisc = BspLoad(g_curLvlScriptInfo.bspPath);
    // A copy, so the colours outlive the world that the next line destroys.
    std::vector<RwRGBA> lit = onDisc->sectors.at(0).geometry->colors;
    RpWorldDestroy(onDisc);
    // Entering the level raises the colours read from disc by 5, 14 and 25, stopping at 255: a
    // blue of 240 ends at 255, not 265. Alpha is kept.
    const auto brighter = [](int value, int by) { return toByte(std::min(value + by, 255)); };
    for (RwRGBA& c : lit) c = {brighter(c.red, 5), brighter(c.green, 14), brighter(c.blue, 25), c.alpha};
    EXPECT_TRUE(!lit.empty() && Scene.world->sectors[0].geometry->colors == lit);

    std::vector fades{getScreenFade()};  // after each update, of which the first is over
    // Takes one sample for each new `framecnt` until the fade's instance is gone; the limit of 100
    // ends a fade that never does.
    for (int last = framecnt; objectRunning(fadeToColorInst_code) && fades.size() < 100; last = framecnt) {
        road.waitUntil([&] { return framecnt != last; }, 20);
        fades.push_back(getScreenFade());
    }
    ASSERT_EQ(fades.size(), 36u);
    // The fade climbs by 8.5 a frame from sample 4: 15 frames make 127.5, cut to 127, and 30 make
    // 255.
    EXPECT_EQ(std::tuple(fades[4], fades[19], fades[34]), std::tuple(0, 127, 255));
}

}  // namespace
