/*
 * Plays the factory level and checks its quest, doors, dynamo, moving parts, lights and monsters.
 * Each test starts a WorksRoad, which goes from the title into the level, then moves the hero or
 * writes straight to the game's globals and object records, lets frames pass and reads the outcome
 * from the same places. Quest progress lives in dorrelPuzzles and the state of the machines in
 * g_factory; tests that enter the level a second time check what was kept. Objects are looked up
 * again after such an entry, and an InstanceRef is held where the object may be deleted during the
 * test.
 */
#include "roads/legs/monster_maker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/iron_skeleton/blaster.h"
#include "enemies/iron_skeleton/iron_skeleton.h"
#include "enemies/wasp/big_wasp.h"
#include "enemies/wasp/flight.h"
#include "enemies/wasp/wasp.h"
#include "enemies/wasp/wasp_pipe.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frontend/quest_progress.h"
#include "frontend/screen_flags.h"
#include "fx/ambient/electric_chain.h"
#include "hero/hero.h"
#include "platform/engine/frame.h"
#include "script/generic/placement.h"
#include "script/particles.h"
#include "support/object_stage.h"
#include "world/banks/sound_ids.h"
#include "worlds/factory/chasing_light.h"
#include "worlds/factory/factory_object.h"
#include "worlds/factory/factory_state.h"
#include "worlds/factory/halo_light.h"
#include "worlds/factory/jacobs_ladder.h"
#include "worlds/factory/surface_electricity.h"
#include "worlds/medieval/tower/orb_bullet.h"

namespace {

class WorksRoad : public Road {
public:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // start is reported but the test still runs on.
    WorksRoad() {
        EXPECT_TRUE(title());
        enter();
    }

    void enter() { EXPECT_TRUE(enterLevel(kDynamoLevel) && readOn()); }

    // Leaves only the first of a type, of all that could hurt the hero.
    static Instance* aloneWith(std::string_view type) {
        // Null if there is no such object, and then every pipe, skeleton and wasp found below is
        // deleted.
        Instance* kept = objectNamed(type);
        for (const char* enemy : {"waspPipe", "iron_skeleton", "wasp"}) {
            for (Instance* other : objectsNamed(enemy)) {
                const auto* wasp = findRecord<Wasp>(other);
                // A kept pipe keeps its own wasps too, since its pool still points at them. When a
                // wasp is kept, all the others go, whichever pipe owns them.
                if (other != kept && !(wasp && kept && wasp->ownerPipe == kept)) del_inst(other);
            }
        }
        return kept;
    }
};

TEST(Roads, ThePowerQuestStaysSolved) {
    WorksRoad road;
    ASSERT_NO_FATAL_FAILURE(playPowerQuest(road));
    ASSERT_NO_FATAL_FAILURE(goToRefinery(road));

    road.enter();
    EXPECT_TRUE(objectsRunning(waspPipe_callbackCode).empty());
    EXPECT_EQ(objectNamed("scientist"), nullptr);
    EXPECT_EQ(factorySwitch(kSwitchPowerDown), nullptr);
    EXPECT_EQ(factorySwitch(kSwitchHatch), nullptr);
    EXPECT_EQ(dorrelPuzzles.factoryQuestsDone, 1);
    for (const char* light : {"switchLightC", "switchLightD"}) {
        EXPECT_EQ(record<HaloObject>(objectNamed(light)).colour, (RwRGBA{0, 255, 100, 200}));
    }
    for (const char* door : {"sdoorb", "red_door", "blue_door"}) EXPECT_EQ(objectNamed(door)->angZ, 90.0f) << door;
    goToRefinery(road);
}

TEST(Roads, TheDoorsToTheTestHallTakeBothCards) {
    WorksRoad road;
    // Set before the level is entered again, so that it is built with the robot keys won and the
    // power quest still open.
    dorrelPuzzles.done = kQuestRobotKeys;
    road.enter();
    const Instance* door = objectNamed("robot_doors");
    // Flying at the door for 90 frames must not bring the hero past its z; a menu comes up
    // instead, and goes away once he is set 2.5 back.
    EXPECT_FALSE(road.flyAt(
        door->pos + kAxisZ, door->pos, [&] { return dorrelInst->pos.z < door->pos.z; }, 90));
    EXPECT_TRUE(MENU_FLAG);
    road.place(door->pos + kAxisZ * 2.5f);
    EXPECT_TRUE(road.waitUntil([] { return !MENU_FLAG; }, 5));
    ASSERT_TRUE(road.talkTo(objectsNamed("scientist").back()));

    // Added to the first quest, not put in its place: the doors want both.
    dorrelPuzzles.done |= kQuestFactoryPower;
    ASSERT_TRUE(road.enterLevel(kDynamoLevel));
    goToTestHall(road);
}

TEST(Roads, APowerSwitchLeftHalfThrownCanBeThrownAgain) {
    WorksRoad road;
    ASSERT_NO_FATAL_FAILURE(throwFactorySwitch(road, kSwitchPowerDown));
    road.enter();
    // The switch is remembered as thrown although the level was left before the quest counted as
    // done. Without a second throw the quest could then not be finished.
    ASSERT_TRUE(g_factory.wasOn(kSwitchPowerDown));
    ASSERT_FALSE(isQuestDone(kQuestFactoryPower));

    ASSERT_NO_FATAL_FAILURE(throwFactorySwitch(road, kSwitchPowerDown));
    EXPECT_TRUE(road.waitUntil([] { return isQuestDone(kQuestFactoryPower); }, 200));
}

TEST(Roads, TheDynamoLosesItsChargeButNotItsHum) {
    WorksRoad road;
    const int naturalPitch = sounds[kSoundDynamo].pitch;
    Instance* dynamo = objectNamed("dynamo");
    const auto stayAt = [&](float distance, int frames) {
        road.place(dynamo->pos + kAxisX * distance, -90.0f);
        road.wait(frames);
    };
    stayAt(3.0f, 5);
    g_factory.boostPower = 12.0f;
    road.wait(188);
    // 188 frames cost one unit of charge, from 12 to 11.
    EXPECT_NEAR(g_factory.boostPower, 11.0f, 0.01f);
    // The pitch follows the charge: a natural pitch of 2400 would now be 1100. Multiplying before
    // dividing keeps the integer division from losing more than a fraction.
    EXPECT_NEAR(sounds[kSoundDynamo].pitch, naturalPitch * 11 / 24, 12);

    // One step further away than before, the charge is lost at once instead of ebbing, and the hum
    // drops to a pitch of 0 with it.
    stayAt(4.0f, 5);
    EXPECT_EQ(g_factory.boostPower, 0.0f);
    EXPECT_EQ(sounds[kSoundDynamo].pitch, 0);

    stayAt(11.0f, 5);  // out of earshot, so that the hum starts afresh
    stayAt(7.0f, 5);
    g_factory.boostPower = g_factory.fullCharge();
    road.wait(2);
    EXPECT_EQ(sounds[kSoundDynamo].pitch, naturalPitch);
}

TEST(Roads, ColourDoorsAreLockedUntilTheQuestAndCloseAfterAWrongTube) {
    WorksRoad road;
    WorksRoad::aloneWith("");
    Instance* door = objectNamed("red_door");
    // Shots go at this point, set off from the door's own position in x and y.
    const RwV3d middle = door->pos + RwV3d{0.45f, -0.45f, 0.0f};
    const auto turnsTo = [&](float angle, int frames) {
        return road.waitUntil([&] { return door->angZ == angle; }, frames);
    };

    road.shoot(middle + kAxisZ * 0.7f, middle);
    // The same shot that opens the door further down does nothing while the puzzles are off.
    EXPECT_FALSE(turnsTo(90.0f, 150));

    level12_enablePuzzles();
    road.shoot(middle + kAxisZ * 0.7f, middle);
    EXPECT_TRUE(turnsTo(90.0f, 150));
    EXPECT_TRUE(turnsTo(0.0f, 300));

    road.touch(objectNamed("red_tube")->pos);
    EXPECT_TRUE(turnsTo(90.0f, 150));
    // Waits longer than the 300 frames in which the shot door had closed again: a door opened by
    // its tube stays open until a wrong tube is touched.
    EXPECT_FALSE(turnsTo(0.0f, 400));
    road.touch(objectNamed("blue_tube")->pos);
    EXPECT_EQ(g_factory.tubesInOrder, 0);
    EXPECT_TRUE(turnsTo(0.0f, 220));
}

TEST(Roads, MachinePartsRefuseWhatTheyCannotDo) {
    WorksRoad road;
    Instance* part = objectNamed("chestb1");
    factoryObj_clear(part);
    factoryObj_setupFObjSwitch(part, false, 32, "shoot_me", 1, 1.0f);
    level12_setBoostid(part, 0);
    level12_enablePuzzles();
    road.place(objectNamed("dynamo")->pos + kAxisX * 3.0f);
    road.wait(10);
    // The switch number 32 was refused, so the record still holds no id after the setup and ten
    // frames of running.
    EXPECT_EQ(record<FactoryObject>(part).switchId, kNoFactoryId);

    g_factory.boostCount = 0;
    road.wait(10);
    Instance* dynamo = objectNamed("dynamo");
    // Comparing with 0 also catches a division of nothing by nothing, as NaN equals no number.
    EXPECT_EQ(record<FactoryObject>(dynamo).drive, 0.0f);
    // Out of range it is driven by its charge, which is none of a full charge of 0.
    road.place(dynamo->pos + kAxisX * 15.0f);
    road.wait(10);
    // Makes sure that the camera really is far enough off for the other way of driving to be the
    // one under test.
    ASSERT_GT(dynamo->camDist, 10.0f);
    EXPECT_EQ(record<FactoryObject>(dynamo).drive, 0.0f);
}

// A motion of no duration takes no time: a part that goes to an end is there at once, one that goes back and forth
// flips between its ends, and one that keeps going has no pace: it stands still.
TEST(Roads, MachinePartsOfNoDurationArriveAtOnce) {
    WorksRoad road;
    road.place(objectNamed("dynamo")->pos + kAxisX * 3.0f);
    Instance* part = objectNamed("chestb1");
    const RwV3d home = part->pos, facing = anglesOf(part);
    static constexpr RwV3d kTurn{0.0f, 90.0f, 0.0f};
    // The positions and angles are offsets from where the part stood at first, so an empty pair
    // means that it has not moved.
    const struct {
        const char* motion;
        void (*setUp)(Instance*);
        bool heldStill;  // by a drive of nothing
        RwV3d pos, angles;
    } cases[] = {
        {"slides to", [](Instance* p) { factoryObj_setupPosTo(p, {}, kAxisY, 0.0f); }, false, kAxisY, {}},
        {"turns to", [](Instance* p) { factoryObj_setupRotTo(p, {}, kTurn, 0.0f); }, false, {}, kTurn},
        {"slides between", [](Instance* p) { factoryObj_setupPosBetween(p, kAxisX, kAxisY, 0.0f); }, false, kAxisY, {}},
        {"stands between", [](Instance* p) { factoryObj_setupPosBetween(p, kAxisX, kAxisY, 0.0f); }, true, kAxisX, {}},
        {"slides on", [](Instance* p) { factoryObj_setupPosConst(p, kAxisY, 0.0f); }, false, {}, {}},
        {"turns on", [](Instance* p) { factoryObj_setupRotConst(p, kTurn, 0.0f); }, false, {}, {}},
    };
    for (const auto& [motion, setUp, heldStill, pos, angles] : cases) {
        // Each case starts from the same place with a cleared record, or the motion before it
        // would show in the result.
        part->pos = home;
        setAngles(part, facing);
        factoryObj_clear(part);
        setUp(part);
        // Comes after the clearing and the setup, so that neither can overwrite it.
        if (heldStill) record<FactoryObject>(part).driveState = FactoryDrive::Off;
        // The count has to be odd: a part that flips is at kAxisY after frames 1 and 3 but at
        // kAxisX after frame 2, where the held one stands as well.
        road.wait(3);  // there and back again, and there
        EXPECT_TRUE(isNear(part->pos, home + pos)) << motion;
        EXPECT_TRUE(isNear(anglesOf(part), facing + angles)) << motion;
    }
}

TEST(Roads, TheLightsAndSparksOfTheWorks) {
    WorksRoad road;
    // Slot n counts the frames in which n lights were lit, so there is room for up to five lights.
    // The light chases: one frame passes with none lit, then 300 with exactly one.
    std::array<int, 6> framesWithLit{};
    for (int frame = 0; frame < 301; ++frame) {
        road.wait(1);
        const auto isLit = [](const Instance* light) { return light->tint.red == 255; };
        ++framesWithLit[std::ranges::count_if(objectsRunning(processLight), isLit)];
    }
    EXPECT_EQ(framesWithLit, (std::array{1, 300, 0, 0, 0, 0}));

    const Instance* ladder = objectNamed("jladder");
    // A reference into the running arc's record, so the later checks see its new values without
    // another lookup.
    const Arc& arc = record<Arc>(objectRunning(jLadderArcCode));
    EXPECT_TRUE(road.waitUntil([&] { return arc.arcStart.y > ladder->pos.y + 0.45f; }, 120));
    g_factory.turnOn(kSwitchPowerDown);
    road.wait(1);
    EXPECT_EQ(arc.arcStart, kParkedPosition);

    Instance* skeleton = objectNamed("iron_skeleton");
    // Bone 99 does not exist. It must neither break the effect nor throw sparks far from the
    // skeleton, whether it comes with good bones or alone.
    createSurfaceElectricity(skeleton, std::array{0, 13, 99});
    createSurfaceElectricity(skeleton, std::array{99});  // beyond its skeleton
    road.wait(2);
    const InstanceRef sparks = objectRunning(surfaceElectricityCode);
    ASSERT_TRUE(sparks);
    for (Instance* each : objectsRunning(surfaceElectricityCode)) {
        for (const Particle& point : liveParticles(each)) EXPECT_LT(RwV3dDistance(point.pos, skeleton->pos), 0.4f);
    }
    del_inst(skeleton);
    road.wait(1);
    // The effect has no life of its own: one frame after its skeleton is deleted it is gone too.
    EXPECT_FALSE(sparks);
}

TEST(Roads, EveryMonsterOfTheWorksHurtsAndDies) {
    const struct {
        const char* type;
        InstanceCode shot;
        int hits;
        const char* remains;
    } cases[] = {
        {"wasp", orbBulletCode, 1, nullptr},
        {"waspPipe", orbBulletCode, 10, "wasp_pipe2"},
        {"iron_skeleton", orbBulletCodeClone, 5, "skel06"},
    };
    WorksRoad road;
    for (const auto& [type, shot, hits, remains] : cases) {
        SCOPED_TRACE(type);
        road.enter();
        const InstanceRef enemy = WorksRoad::aloneWith(type);
        ASSERT_TRUE(enemy);
        // In front of the enemy, along its own facing and slightly above, so that it can see and
        // shoot the hero.
        const RwV3d offset = enemy->frame->matrix.at * 0.7f + kAxisY * 0.1f;
        road.aim(enemy->pos + offset, enemy->pos);
        // Full health first, so that a loss seen below comes from this enemy.
        Road::topUp();
        EXPECT_TRUE(road.waitUntil([shot = shot] { return objectRunning(shot) != nullptr; }, 1500));
        road.look(std::string("works-") + type);
        EXPECT_TRUE(road.waitUntil([] { return dorrelStats.health < MAX_HEALTH; }, 1500));

        // The condition is never true, so this fires one shot fewer than should kill: nine at a
        // pipe, none at a wasp. The enemy must still be there after 30 frames, when the shots have
        // had time to land.
        road.shootUntil(
            enemy, offset * 0.5f, [] { return false; }, hits - 1);
        road.wait(30);
        EXPECT_TRUE(enemy);
        EXPECT_TRUE(road.shootUntil(enemy, offset * 0.5f, [&] { return !enemy; }));
        EXPECT_TRUE(!remains || objectNamed(remains));
        road.wait(3);
        // Holds for the pipe as well: its wasps and their wings must go with it.
        EXPECT_EQ(objectNamed("wasp"), nullptr);
        EXPECT_EQ(objectNamed("wasp_wings"), nullptr);
    }
}

TEST(Roads, AWaspPipeReplacesItsWaspsUnlessFrozen) {
    WorksRoad road;
    Instance* nest = WorksRoad::aloneWith("waspPipe");
    auto& pipe = record<WaspPipe>(nest);
    road.touch(objectNamed("pickIce")->pos);
    // Topping up on each check keeps the hero alive among the wasps. The pipe needs up to 158
    // frames for each of its five.
    ASSERT_TRUE(road.waitUntil([&] { return Road::topUp(), pipe.liveCount == 5; }, 5 * 158));
    killWasp(pipe.waspPool[2], waspState_shatter);
    EXPECT_TRUE(road.waitUntil([&] { return pipe.liveCount == 4; }, 1));
    EXPECT_TRUE(road.waitUntil([&] { return pipe.liveCount == 5; }, 158));

    ASSERT_TRUE(road.selectShot(kSelectIce));
    ASSERT_TRUE(road.shootUntil(nest, nest->frame->matrix.at * 0.5f, [&] { return pipe.pipeFrozen; }));
    EXPECT_EQ(pipe.hitPoints, 19);
    for (Instance* wasp : pipe.waspPool) {
        // Wasps already waiting to respawn are left out, as they are dead and would be killed
        // twice.
        if (record<Wasp>(wasp).waspRoutine != waspState_waitToRespawn) killWasp(wasp, waspState_explode);
    }
    // Filling the pool takes at most 5 * 158 = 790 frames, so an unfrozen pipe would have all five
    // back by now.
    road.wait(900);
    EXPECT_EQ(pipe.liveCount, 0);
    EXPECT_EQ(nest->tint.red, 55);
    EXPECT_TRUE(road.waitUntil([&] { return pipe.liveCount == 1; }, 260));
}

TEST(Roads, AimingAtADyingSkeletonDoesNotRaiseIt) {
    WorksRoad road;
    const InstanceRef enemy = WorksRoad::aloneWith("iron_skeleton");
    auto& skeleton = record<IronSkeleton>(enemy);
    // Forces a state after the two frames of waiting, so that the skeleton's own code has no time
    // to leave it, then presses the button and returns what became of it.
    const auto aimAndPress = [&](IronSkeletonState state) {
        road.aim(enemy->pos + RwV3d{-0.5f, 0.1f, -0.5f}, enemy->pos);
        road.wait(2);
        skeleton.state = state;
        skeleton.timer = 18;
        road.tap(kPADButtonA);
        return skeleton.state;
    };
    // The staggering skeleton shows that the press does change a state; without that, the dying
    // one keeping its state would tell nothing.
    EXPECT_EQ(aimAndPress(IronSkeletonState::Stagger), IronSkeletonState::Aim);
    road.wait(60);
    EXPECT_EQ(aimAndPress(IronSkeletonState::Die), IronSkeletonState::Die);
}

TEST(Roads, TheBigWaspIsSceneryUnlessItsStatesAreRun) {
    WorksRoad road;
    WorksRoad::aloneWith("");
    const InstanceRef queen = objectNamed("bwasp");
    const RwV3d perch = queen->pos;
    EXPECT_FALSE(road.shootUntil(
        queen, kAxisZ * 0.8f, [&] { return !queen; }, 3));
    road.look("works-queen");
    // Heights are left out, so it may bob on its perch.
    EXPECT_EQ(horizontal(queen->pos), horizontal(perch));
    for (const Instance* limb : record<BigWasp>(queen).limbs()) EXPECT_EQ(limb->pos, queen->pos);

    // From here on its code runs the state routine in its record, as its own code did not, and now
    // shots can kill it.
    queen->code = [](Instance* self) { record<Wasp>(self).waspRoutine(self); };
    EXPECT_TRUE(road.shootUntil(
        queen, kAxisZ * 0.5f, [&] { return !queen; }, 20));
    EXPECT_EQ(objectNamed("bwasp_legsl"), nullptr);
}

}  // namespace
