// Long and senseless play. DORREL_MONKEY_FRAMES sets how long: an hour is 216000.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "drive/game_state.h"
#include "frame/level_request.h"
#include "frame/memory.h"
#include "frontend/screen_flags.h"
#include "hero/hero.h"
#include "platform/console/os.h"
#include "support/road.h"
#include "world/camera/game_camera.h"

namespace {

constexpr int kSpellFrames = 500;

int monkeyFrames() {
    const char* setting = std::getenv("DORREL_MONKEY_FRAMES");
    return setting ? std::atoi(setting) : 3000;
}

bool isFinite(const RwV3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void expectFinitePositions() {
    if (testing::Test::HasFailure()) return;
    EXPECT_TRUE(isFinite(campos[0])) << "the camera";
    if (dorrelInst) {
        EXPECT_TRUE(isFinite(dorrelInst->pos)) << "the hero";
    }
    for (const Instance* object : listedObjects()) {
        if (!isFinite(object->pos)) ADD_FAILURE() << typeName(object) << " in slot " << object->index;
    }
}

// Left to itself the monkey would stay near the start, so it is dropped beside one thing after another.
void dropBesideSomething(Road& road, std::mt19937& dice) {
    std::vector<const Instance*> placed;
    for (const Instance* object : listedObjects()) {
        if (object->atomic && !(object->flags & kFlagHud) && RwV3dLength(object->pos) < 50.0f) placed.push_back(object);
    }
    if (placed.empty() || !heroIsFree()) return;
    const RwV3d target = placed[dice() % placed.size()]->pos;
    road.aim(target + RwV3d{0.2f, 0.2f, 0.3f}, target);
    dorrelStats.fireAmmo = dorrelStats.iceAmmo = 5;
}

// As a player would: they do not expect to be closed from outside.
void leaveCardScreens(Road& road) {
    for (int tries = 0; tries < 200 && (LOAD_MENU_FLAG || SAVE_MENU_FLAG); ++tries) road.tap(kPADButtonB);
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
    const int wanted = GetParam();
    Road road;
    std::mt19937 dice(wanted);
    for (int spell = 0; spell * kSpellFrames < monkeyFrames() && !HasFailure(); ++spell) {
        if (level != wanted || GAME_OVER_FLAG) {
            leaveCardScreens(road);
            ASSERT_TRUE(road.enterLevel(wanted));
        }
        // Every fifth spell starts in the pause menu. The next one closes whatever is still open.
        if (spell % 5 == 4 || isPauseScreenUp()) road.tap(kPADButtonStart);
        dropBesideSomething(road, dice);
        road.monkey(dice(), kSpellFrames, expectFinitePositions);
        ASSERT_TRUE(road.running());
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, RandomPlay, testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(Roads, TenToursLeakNothing) {
    Road road;
    const auto tour = [&] {
        for (int wanted = kFirstLevel; wanted <= kLastLevel; ++wanted) {
            EXPECT_TRUE(road.enterLevel(wanted));
            road.monkey(wanted, 60);
        }
        QUIT_GAME = true;
        EXPECT_TRUE(road.enterLevel(kTitleLevel));
        return std::pair(enginePoolFreeBytes(), OSCheckHeap(OSGetCurrentHeap()));
    };
    const auto afterFirst = tour();
    for (int more = 0; more < 8; ++more) tour();
    EXPECT_EQ(tour(), afterFirst);
}

}  // namespace
