// Pickups and gems.
#include <array>
#include <limits>
#include <tuple>

#include "frame/main/scene_passes.h"
#include "frontend/save/save_record.h"
#include "frontend/settings.h"
#include "fx/draw/sprites.h"
#include "fx/effect_stage.h"
#include "fx/pickups/ammo_icons.h"
#include "fx/pickups/gems.h"
#include "fx/pickups/pickup.h"
#include "platform/engine/geometry.h"
#include "script/generic/appearance.h"

namespace {

// The hero's place in these tests and the default place of a drop, so a pickup or gem put here
// lies within his reach unless a test moves him.
constexpr RwV3d kNear{0.0f, 0.0f, 0.5f};
constexpr RwV3d kAway{3.0f, 0.0f, 0.0f};

class Pickups : public EffectStage {
protected:
    // The amounts are set here so that the tests can expect plain numbers: one jar gives 15 and a
    // stock ends at 40. The gem manager has to exist before placeGem hands it anything.
    Pickups() {
        PICK_GRAB = 15;
        PICK_MAX = 40;
        dorrelStats.hintsSeen = kHintsAllSeen;
        gemManagerId = init_particle_inst({}, gemManagerCode, fastsprites_drawcode, 450);
        hero->pos = kNear;
    }

    static Instance* drop(int type, int respawnSeconds = 0, const RwV3d& pos = kNear, Instance* carrier = nullptr) {
        return instanceAt(initPickup(pos, type, respawnSeconds, carrier));
    }

    // The placed model is only a carrier for the group number and the trigger flag, so both are
    // set before instSetup_gem reads them. It is then deleted and freed at once, which leaves just
    // what the setup made of it.
    void placeGem(const RwV3d& pos, int group = 0, bool trigger = false) {
        Instance* placed = instanceAt(init_inst(pos, gemModel, InstanceKind::Model, nullptr));
        placed->work[kTriggerId] = group;
        if (trigger) placed->flags |= kFlagTrigger;
        instSetup_gem(placed->index, kGemGreen);
        del_inst(placed);
        delete_objects();
    }

    int gemModel = g_objTOC_findIndexForName("grngem");
    PlayerStats& stats = dorrelStats;
};

TEST_F(Pickups, EachGivesItsGainUpToItsLimitAndLeavesNothingBehind) {
    struct Gain {
        PickupType type;
        int& stat;
        int first;
        int limit;
    };
    const int before = numinst;
    // Each row holds a reference to the live stat, read again after one pickup and after four.
    // Fire goes 15, 30, then 45 cut to 40, and stays there; bounce shots come in double measure,
    // so 30, 60, then 90 cut to 80.
    for (const auto& [type, stat, first, limit] : {Gain{kPickupFire, stats.fireAmmo, 15, 40},
                                                   {kPickupIce, stats.iceAmmo, 15, 40},
                                                   {kPickupDoubleShot, stats.doubleAmmo, 15, 40},
                                                   {kPickupHoming, stats.homingAmmo, 15, 40},
                                                   {kPickupBounceShot, stats.bounceAmmo, 30, 80},
                                                   {kPickupSpeed, stats.comet, MAX_COMET, MAX_COMET},
                                                   {kPickupPower, stats.power, 1, MAX_POWER},
                                                   {kPickupLife, stats.health, 8 * (MAX_HEALTH / 16), MAX_HEALTH}}) {
        framesUntilGone(drop(type));
        EXPECT_EQ(stat, first) << type;
        for (int i = 0; i < 3; ++i) framesUntilGone(drop(type));
        EXPECT_EQ(stat, limit) << type;
    }
    // Whatever a taken pickup set going gets 90 frames to end before the count is compared with
    // the one from before the first drop.
    runObjects(90);
    EXPECT_EQ(numinst, before);
}

TEST_F(Pickups, OneFarFromTheCameraCannotBeTakenAndAnEasyOneGoesOnHard) {
    // Hero and jar share one spot, so it is not the distance between them that keeps the jar from
    // being taken.
    hero->pos = kAxisZ;
    const InstanceRef jar = drop(kPickupIce, 0, hero->pos);
    jar->flags |= kFlagEasyPickup;
    runObjects(5);
    EXPECT_TRUE(jar);
    // The difficulty changes while the same jar lies there, so it is seen to stay first and go
    // afterwards. The reference turns false once the jar is gone, and the empty ice stock proves
    // that nobody took it.
    HARD_DIFFICULTY = true;
    runObjects();
    EXPECT_FALSE(jar);
    EXPECT_EQ(stats.iceAmmo, 0);
}

TEST_F(Pickups, AKeptFirePickupIsBackOnceTheFireHasRunOut) {
    Instance* jar = drop(kPickupFire, kRespawnWhenOutOfFire);
    // The jar is hidden, not deleted, so the pointer stays good. After 300 frames it is still
    // hidden: time alone does not bring it back while there is fire left.
    runObjects(300);
    EXPECT_EQ(stats.fireAmmo, 15);
    EXPECT_EQ(jar->renderMode, RenderMode::Hidden);
    stats.fireAmmo = 0;
    runObjects();
    EXPECT_EQ(jar->renderMode, RenderMode::Additive);
}

TEST_F(Pickups, OneStaysWhereItsCarrierWent) {
    Instance* carrier = makeMarker(kAway);
    Instance* jar = drop(kPickupPower, 0, {}, carrier);
    runObjects();
    del_inst(carrier);
    runObjects();
    // This marker may get the slot that the carrier has just given up. The pickup must not take
    // the newcomer for its carrier and follow it.
    makeMarker();
    runObjects();
    EXPECT_EQ(jar->pos, kAway);
}

TEST_F(Pickups, AnIconThatCannotBeMadeLeavesNoHighlight) {
    const int before = numinst;
    // Three failed attempts let a leak add up: anything made before the failure has to be gone
    // after the next run of the objects.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(createFireSBlastIcon(kAxisZ));
    runObjects();
    EXPECT_EQ(numinst, before);
}

TEST_F(Pickups, AGemHasAModelOnlyNearTheCameraAndFadesWithDistance) {
    placeGem(kAxisZ * 6.0f);
    // The order matters, because 5.45 appears twice with different answers. Coming closer, a gem
    // has no model there yet and gets one by 5.35; moving off, it keeps the model at 5.45 and
    // loses it by 5.55.
    for (const auto& [distance, live] : {std::pair{5.45f, 0}, {5.35f, 1}, {5.45f, 1}, {5.55f, 0}, {3.25f, 1}}) {
        cameraPosition().z = 6.0f - distance;
        runObjects(2);
        EXPECT_EQ(countRunning(gemCode), live) << distance;
    }
    EXPECT_EQ(findByCode(gemCode)->alpha, 127);
}

TEST_F(Pickups, OnlyRammingTakesAWholeGroup) {
    placeGem(kNear, 4, true);
    placeGem(kNear + kAxisX, 4, true);
    placeGem(kNear + kAxisY, 4);
    placeGem(kNear - kAxisY, 5);
    runObjects(3);
    EXPECT_EQ(stats.totalGems, 1);
    hero->flags |= kHeroFlagComet;
    // Touch alone took one gem although its group has a trigger. As a comet he now rams the second
    // trigger gem, which brings in the third of group 4 as well, while the gem of group 5 stays.
    hero->pos += kAxisX;
    runObjects(3);
    EXPECT_EQ(stats.totalGems, 3);
}

TEST_F(Pickups, GemsBeyondTheTablesCountButAreNotRemembered) {
    dorrelSaveData.gemCounter = kGemsPerLevel;
    placeGem(kNear);
    runObjects(3);
    level = kStatLevels;
    // The first gem was out of range by its number, this one by its level. Resetting the counter
    // makes sure that the level alone is tested.
    dorrelSaveData.gemCounter = 0;
    placeGem(kNear);
    runObjects(3);
    EXPECT_EQ(stats.totalGems, 2);
    EXPECT_EQ(stats.gemTaken, GemMarks{});
    EXPECT_EQ(stats.chestOpened, ChestMarks{});
}

TEST_F(Pickups, AChestsGemAddsNothingAndFarOffIsDrawnFaint) {
    createGemSplash(makeMarker(kAxisZ * 4.0f), 1, 0, 0, 0);
    Instance* gem = findByCode(bounceMoveCode);
    ASSERT_TRUE(gem);
    // Each time a near gem of the model has painted it bright. Where the fade itself ends at 0 the material is left
    // as it was; beyond, the gem is drawn as faint as can be.
    for (const auto& [distance, alpha, drawn] : {std::tuple{3.25f, 127, 127}, {3.4975f, 0, 255}, {4.0f, 1, 1}}) {
        gem->pos = kAxisZ * distance;
        // The material starts bright in each round, so a drawn alpha of 255 means that rendering
        // did not touch it. The gem's own alpha is worked out by runObjects and reaches the
        // material only in render_alpha_object.
        alpha_object(gem, 255);
        runObjects();
        ASSERT_TRUE(gem->visible);
        render_alpha_object(gem);
        EXPECT_EQ(gem->alpha, alpha) << distance;
        EXPECT_EQ(geometryOf(gem)->materials[0]->color.alpha, drawn) << distance;
    }
    cameraPosition() = kAxisZ * 3.0f;
    EXPECT_LT(framesUntilGone(gem), 45);
    EXPECT_EQ(stats.totalGems, 0);
}

// After a chest of vast worth a tally can stand at the largest int, and a gem takes it no further.
TEST_F(Pickups, AGemAddsItsWorthToTheTalliesUpToTheLargestInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The tallies are capped one by one: in the second row the level's still rises by one while
    // the total stands at its limit, and in the third it is the other way round.
    for (const auto& [levelBefore, totalBefore, levelAfter, totalAfter] :
         {std::array{3, 4, 4, 5}, {kMost - 1, kMost, kMost, kMost}, {kMost, kMost - 1, kMost, kMost}}) {
        stats.levelGems[level] = levelBefore;
        stats.totalGems = totalBefore;
        placeGem(kNear);
        runObjects(3);
        EXPECT_EQ(stats.levelGems[level], levelAfter) << levelBefore;
        EXPECT_EQ(stats.totalGems, totalAfter) << totalBefore;
    }
}

}  // namespace
