/*
 * Compares the table of object types that g_objCBArray_init builds with a hand-kept list of
 * keywords. The list is split into words, the table is filled, and one pass over it collects each
 * keyword and, apart from that, those of the types that have no callbacks to set them up. Adding
 * or removing a type means changing the list and its count, and the short list of inert types too
 * if the type has none of the three callbacks.
 */
#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

#include "script/types/registry.h"
#include "script/types/type_table.h"

namespace {

// Every word that a disc may give to "setupAs:".
constexpr const char* kKeywords = R"(
    nodraw ball tower1 vortex sky10 collision justdraw skiff lightMeOff thetop thebottom objBase bpSystem tree
    weighttarget hudobj baseHudCounter breakboulder gol_del fogTrigger torchSound posTriggerSound flatsky spheresky
    dorrel princess frog jester sword_quest_jester king kstocks gknight1 gknight2 armor_quest_final_knight
    archer_quest_knight ddoor_quest_knight good_witch gstrongman guardian charlie ring_master scientist mascot nimsy
    gbot bdoor_scientist bdoor_mascot brisk_pelican vorlak_eyes rebrkObj gem grngem blugem redgem yellgem smallTorch
    mediumTorch steamSpray steamFire lightHalo vapor electricChain spout pickFire pickIce pickSpd pickHome pickLife
    pickDbl pickPow pickBnce chesta1 dragonfire lightfogadjust wizard knight1 knight2 thief tallknight runner archer
    gun_pirate red_dragon white_dragon green_dragon blue_dragon spectre spectre2 wraith ghost_pirate pirate_captain
    vorlak gargoyle iron_skeleton steel_spider wasp waspPipe bwasp swing_cage spike_spin waterl1 peak1 vortex2
    vortexsky shipDoor mast floor1 floor2 ship_wall cannon sideCannon minigun carrykeg crate flapFlag flapSail
    rudder swheel firePit hook portal waterEffect guardDoor1 guardDoor2 guardDoor3 generator lava chestc1 cboxdk
    cboxlt fan fanbutton arch stalactite prison gridwall breakwall strafeall strafevert strafehorz crushwall
    razorFan turret catapult catapultArm armor coin king_key drawbridge sign lvl10seal1 lvl10seal2 lvl10seal3
    lvl10doorl lvl10doorr hdoor thiefgen thiefzone floor swrock1 swrock2 swrock3 sword gemshield heartshield
    templedoor heart maingem orbgem mainglass mazewall mazewall2 clock weight slidedoor dragondoor bookcase
    lvl6_tunnel lvl14_fan shootgalgame bottlegalgame lvl6_cirCannon lvl6_actBlock lvl6_rocketbase lvl6_rocket boothl
    stringl hab_cannonGun hab_cannonBase hotAirBalloon shootgalDuck shootgalBull shootgalTarg fWheel fSeat planeride
    planearm lvl12_warroom jladder switchLightC switchLightD jack tent clown planeClown tentDoor robotBoss chestb1
    blue_key_shield green_key_shield orange_key_shield red_key_shield yellow_key_shield blue_raygun green_raygun
    orange_raygun red_raygun yellow_raygun light01 light02 light03 light04 light05 brk_tentwall factoryObj
    factoryObjLit level12 dynamo circus_clown trampoline tightrope robot_doors cannon_piece tentflap pFlag)";

TEST(Registry, HasEveryKeywordOnceAndASetupForAllButPlainScenery) {
    std::istringstream text(kKeywords);
    // Splits at any white space, so the line breaks and indents of the list do not matter; the
    // `{}` is the end iterator.
    const std::vector<std::string> expected{std::istream_iterator<std::string>(text), {}};
    // Stops the test here if the list itself has lost or gained a word, before the table is blamed
    // for it.
    ASSERT_EQ(expected.size(), 235u);

    g_objCBArray_init();
    std::vector<std::string> registered, inert;
    for (const objCBEntry& type : g_objCBArray) {
        registered.emplace_back(type.keyword);
        // One callback of the three is enough: a type that has only allPhases, for example, does
        // not count as inert.
        if (!type.setup && !type.finish && !type.allPhases) inert.emplace_back(type.keyword);
    }
    // The matcher pairs elements one to one in any order, so a keyword registered twice fails just
    // as a missing or an extra one does.
    EXPECT_THAT(registered, testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(inert, testing::UnorderedElementsAre("tower1", "vortex", "sky10", "weighttarget", "runner"));
}

}  // namespace
