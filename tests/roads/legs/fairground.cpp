/*
 * Plays the fairground from the mascot's request until the balloon is shot down, and enters the
 * two tents that open off it. Six blocks are gathered, two as gallery prizes and four from around
 * the grounds, and the sixth puts the hero in the cannon. Progress is read from the bits in
 * g_lvl06_flags, the gallery's goals and timer, and the counts in dorrelPuzzles. Helpers stop at
 * their first failed ASSERT, so their callers wrap them to stop too.
 */
#include "roads/legs/fairground.h"

#include <gtest/gtest.h>

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frame/maths.h"
#include "fx/objects/rebreakable.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "platform/engine/frame.h"
#include "script/generic/measure.h"
#include "world/cutscene/timeline.h"
#include "worlds/carnival/activity_block.h"
#include "worlds/carnival/cannon_bullet.h"
#include "worlds/carnival/clowns/tent.h"
#include "worlds/carnival/gallery_target.h"
#include "worlds/carnival/hot_air_balloon.h"
#include "worlds/carnival/mini_games.h"
#include "worlds/house/portal.h"

namespace {

bool hasFlag(std::uint32_t flag) { return (g_lvl06_flags & flag) != 0; }

// The clowns may knock him off course.
bool keepFlyingAt(Road& road, const RwV3d& from, const RwV3d& target, const Road::Condition& done) {
    // Up to six runs of 240 frames, each begun again from the same spot and in full health.
    for (int tries = 0; tries < 6; ++tries) {
        Road::topUp();
        if (road.flyAt(from, target, done, 240)) return true;
    }
    return false;
}

void takeBlock(Road& road, std::string_view name, const RwV3d& approach) {
    SCOPED_TRACE(name);
    Instance* block = objectNamed(name);
    ASSERT_TRUE(block);
    // A block that has been taken is given new code, which sends it to the cannon.
    const auto taken = [block] { return block->code == lvl06_actBlock_codePlaceOnCannon; };
    ASSERT_TRUE(keepFlyingAt(road, block->pos + approach, block->pos, taken));
}

void collectPrize(Road& road, std::string_view name, const RwV3d& approach) {
    ASSERT_TRUE(road.waitUntil([] { return hasFlag(kLvl06Won); }, 60));
    // Gives the prize time to appear before it is looked at and fetched.
    road.wait(80);
    road.look(name);
    takeBlock(road, name, approach);
    // Taking the prize is what ends the visit to the gallery.
    EXPECT_FALSE(hasFlag(kLvl06InGallery));
}

void winBottles(Road& road) {
    ASSERT_NO_FATAL_FAILURE(enterGallery(road, "bottlegalgame"));
    EXPECT_EQ(g_lvl06_maxGoal1, 8);
    const RwV3d stand = dorrelInst->pos;
    for (Instance* bottle : objectsNamed("rebrk_bottle")) {
        // Three shots at most for a bottle, and none once it has fallen or the game is won.
        for (int tries = 0; tries < 3 && record<Rebreakable>(bottle).standing && !hasFlag(kLvl06Won); ++tries) {
            road.shoot(stand, bottle->pos);
            road.wait(10);
        }
    }
    collectPrize(road, "actblk1", {0.6f, 0.0f, 0.0f});
}

// The upright target of a kind that is nearest to the middle of the booth.
const Instance* easiestTarget(std::string_view type, const RwV3d& stand) {
    const Instance* best = nullptr;
    for (const Instance* target : objectsNamed(type)) {
        // A target that has been hit tips over, so any lean means it is down.
        if (target->angX != 0.0f || target->angZ != 0.0f) continue;
        if (!best || distanceSquared(target->pos, stand) < distanceSquared(best->pos, stand)) best = target;
    }
    return best;
}

void winDucks(Road& road) {
    ASSERT_NO_FATAL_FAILURE(enterGallery(road, "shootgalgame"));
    EXPECT_EQ(g_lvl06_maxGoal1, 4);
    EXPECT_EQ(g_lvl06_maxGoal2, 2);
    const RwV3d stand = dorrelInst->pos;
    // Ducks come first, until four are down, then bulls. The loop ends with the timer, and
    // collectPrize checks that the game was won.
    while (g_lvl06_gallerGameTimer > 0.0f) {
        const bool ducks = g_lvl06_curGoal1 < g_lvl06_maxGoal1;
        // Aims ahead of the moving target, towards +z for a duck and -z for a bull.
        const RwV3d lead{0.0f, 0.22f, ducks ? 0.12f : -0.2f};
        // With no target upright the shot is skipped, and the wait below lets the next ones come
        // round.
        if (const Instance* target = easiestTarget(ducks ? "targ_duck" : "targ_bull", stand)) {
            road.shoot(stand, target->pos + lead);
        }
        road.wait(10);
    }
    collectPrize(road, "actblk2", {-0.6f, 0.0f, 0.0f});
}

void ramTheStores(Road& road) {
    Instance* canvas = objectNamed("brk_tentwall");
    ASSERT_TRUE(canvas);
    const auto inside = [canvas] { return dorrelInst->pos.x > canvas->pos.x + 0.1f; };
    const RwV3d runUp = canvas->pos - kAxisX * 1.5f;
    // The same run without the button has to fail, or the success below would prove nothing about
    // the boost.
    EXPECT_FALSE(road.flyAt(runUp, canvas->pos, inside, 150)) << "it takes a boost";
    road.hold(kPADButtonX);
    EXPECT_TRUE(keepFlyingAt(road, runUp, canvas->pos, inside));
    road.release(kPADButtonX);
    takeBlock(road, "actblk5", {-1.0f, 0.0f, 0.0f});
}

void fellTheTent(Road& road) {
    const InstanceRef tent = objectNamed("tent");
    // The fallen tent may already be deleted, so the reference is tested before hasCollapsed looks
    // at it.
    ASSERT_TRUE(road.shootUntil(tent, {-0.6f, 0.25f, 0.6f}, [&] { return !tent || hasCollapsed(tent); }));
    takeBlock(road, "actblk6", {-0.5f, 0.2f, 0.5f});
}

// With the stick alone.
void aimCannon(Road& road, const Instance* gun, const RwV3d& target) {
    const RwV3d way = target - gun->pos;
    const float yaw = yawOf(-way) + 180.0f;
    // Negative is up: a target as high as it is far gives -45 degrees.
    const float pitch = -toDegrees(game::atan2f(way.y, RwV3dLength(horizontal(way))));
    // Full stick outside one degree of error and none within it, so the gun does not swing to and
    // fro around its mark.
    const auto lean = [](float error) { return std::fabs(error) < 1.0f ? 0.0f : rsgn(error); };
    // Steers and tests in one go: when both errors are within a degree the stick has just been
    // centred, so the gun is left at rest.
    const auto steer = [&] {
        road.stick(lean(gun->angY - yaw), lean(pitch - gun->angX));
        return lean(gun->angY - yaw) == 0.0f && lean(pitch - gun->angX) == 0.0f;
    };
    ASSERT_TRUE(road.waitUntil(steer, 400));
}

void popBalloon(Road& road) {
    const InstanceRef balloon = objectNamed("balloon0");
    ASSERT_NO_FATAL_FAILURE(aimCannon(road, objectNamed("circcan2"), balloon->pos + kAxisY));
    road.wait(100);
    road.look("cannon");
    road.tap(kPADButtonA);
    ASSERT_TRUE(road.waitUntil([&] { return balloon->code == hABalloon_code_dying; }, 100));
    EXPECT_GE(cinematic, 0.0f);

    const int hit = framecnt;
    road.wait(60);
    road.look("balloon");
    ASSERT_TRUE(road.waitUntil([] { return hasFlag(kLvl06BalloonDown); }, 300));
    // Timed from the hit: the balloon is down after 255 frames, and the quest is done 100 frames
    // later.
    EXPECT_NEAR(framecnt - hit, 255, 1);
    ASSERT_TRUE(road.waitUntil([] { return isQuestDone(kQuestCannon); }, 200));
    EXPECT_NEAR(framecnt - hit, 355, 1);
}

void flyThroughPortalTo(Road& road, int destination, float runUp) {
    const Instance* portal = nullptr;
    // The portals share one code, so the right one is told by the level it leads to.
    for (const Instance* other : objectsRunning(portalVortexCode)) {
        if (other->work[kDestLevel] == destination) portal = other;
    }
    ASSERT_TRUE(portal);
    // A step of length one the way the portal faces, which puts the run-up on its front side.
    const RwV3d facing = makeMove(portal, 1.0f);
    ASSERT_TRUE(keepFlyingAt(road, portal->pos + facing * runUp, portal->pos, [] { return portalOn; }));
    ASSERT_TRUE(road.arriveIn(destination));
}

}  // namespace

void enterGallery(Road& road, std::string_view game) {
    const Instance* stand = objectNamed(game);
    ASSERT_TRUE(stand);
    const RwV3d from = stand->pos - stand->frame->matrix.at * 0.8f + kAxisZ * 0.2f;
    ASSERT_TRUE(keepFlyingAt(road, from, stand->pos, [] { return hasFlag(kLvl06InGallery); }));
    // The games are ready once the timer runs; winBottles and winDucks then take the hero's
    // position as the place to shoot from.
    ASSERT_TRUE(road.waitUntil([] { return g_lvl06_gallerGameTimer > 0.0f; }, 300));
}

void playUntilLoadedInCannon(Road& road) {
    ASSERT_TRUE(road.readOn());
    ASSERT_TRUE(road.talkTo(objectNamed("mascot")));
    ASSERT_EQ(questNum, kPhaseFirstQuest);

    ASSERT_NO_FATAL_FAILURE(winBottles(road));
    ASSERT_NO_FATAL_FAILURE(winDucks(road));
    ASSERT_NO_FATAL_FAILURE(ramTheStores(road));
    ASSERT_NO_FATAL_FAILURE(fellTheTent(road));
    // The tunnel's own axis gives the approach, so he flies in along it and not through its wall.
    ASSERT_NO_FATAL_FAILURE(takeBlock(road, "actblk3", objectNamed("lvl6_tunnel")->frame->matrix.at * 1.6f));
    // The count of blocks catches up a frame after the fifth is taken.
    road.wait(1);
    EXPECT_EQ(g_lvl06_curBlocks, 5);
    ASSERT_NO_FATAL_FAILURE(takeBlock(road, "actblk4", {1.0f, 0.2f, 0.0f}));
    EXPECT_EQ(dorrelPuzzles.carnivalPiecesFound, 6);
    EXPECT_EQ(dorrelPuzzles.carnivalPiecesTotal, 6);

    const int gathered = framecnt;
    ASSERT_TRUE(road.waitUntil([] { return hasFlag(kLvl06RidingCannon); }, 200));
    EXPECT_NEAR(framecnt - gathered, 150, 2);
    // His code has been swapped for the one that rides the cannon, so the stick now turns the gun.
    EXPECT_EQ(dorrelInst->code, lvl06_dorrelCode);
}

void playCannonQuest(Road& road) {
    const int tickets = dorrelPuzzles.carnivalQuestsDone;
    ASSERT_NO_FATAL_FAILURE(playUntilLoadedInCannon(road));
    ASSERT_NO_FATAL_FAILURE(popBalloon(road));
    // The balloon counts as a seventh piece on top of the six blocks.
    EXPECT_EQ(dorrelPuzzles.carnivalPiecesTotal, 7);
    EXPECT_EQ(dorrelPuzzles.carnivalQuestsDone, tickets + 1);

    ASSERT_TRUE(road.readUntil([] { return objectNamed("ticket1"); }, 3000));
    road.wait(40);
    road.look("ticket");
    ASSERT_TRUE(road.readOn());
    EXPECT_EQ(questNum, kPhaseSecondQuest);
}

void enterBigTop(Road& road) { flyThroughPortalTo(road, kBigTopLevel, 1.5f); }

void enterJacksTent(Road& road) {
    const Instance* flap = objectNamed("tentflap");
    ASSERT_TRUE(flap);
    // The flap loses its code when it has finished opening, and until then the way to the portal
    // is not clear.
    ASSERT_TRUE(road.readUntil([flap] { return !flap->code; }, 600));
    road.look("flap");
    ASSERT_TRUE(road.readOn());
    flyThroughPortalTo(road, kJackLevel, 2.4f);
}
