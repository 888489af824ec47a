// The types of the medieval world.
#include "frontend/quest_progress.h"
#include "frontend/save/save_record.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/types/type_table.h"
#include "worlds/medieval/catapult.h"
#include "worlds/medieval/chest.h"
#include "worlds/medieval/collectibles.h"
#include "worlds/medieval/dragon_door.h"
#include "worlds/medieval/drawbridge.h"
#include "worlds/medieval/fire_pit.h"
#include "worlds/medieval/lava.h"
#include "worlds/medieval/sign.h"
#include "worlds/medieval/stalactite.h"
#include "worlds/medieval/stream.h"
#include "worlds/medieval/sword.h"
#include "worlds/medieval/sword_rock.h"
#include "worlds/medieval/thief_house.h"
#include "worlds/medieval/tower/glass_dome.h"
#include "worlds/medieval/tower/heart.h"
#include "worlds/medieval/tower/main_gem.h"
#include "worlds/medieval/tower/orb_gem.h"
#include "worlds/medieval/tower/shields.h"
#include "worlds/medieval/tower/temple_door.h"

namespace {

// The flags are passed in whole: 0 leaves a piece neither drawn nor collision-tested at first,
// while the king's key is given the render flag at once.
void setUpCollectible(Instance* self, InstanceCode code, unsigned atomicFlags) {
    setAtomicFlags(self, atomicFlags);
    self->code = code;
    self->flags |= kFlagVisibilityTested;
}

// Pieces of a finished quest are not offered again. The piece is fully set up first and then
// deleted, and the result tells runPhase whether it still exists.
Placed setUpQuestPiece(Instance* self, InstanceCode code, Quest quest) {
    setUpCollectible(self, code, 0);
    return isQuestDone(quest) ? deletePlaced(self) : Placed::Alive;
}

Placed setUpRememberedChest(Instance* self) {
    // The number is taken before the test, so an emptied chest still uses one up. If the second of
    // three is gone, the third keeps its own number and is matched with its own saved state.
    // Changing the order in which these chests are placed would therefore change which saved state
    // each one gets.
    const int chestNumber = dorrelSaveData.chestCounter++;
    if (wasChestEmptied(chestNumber)) return removePlaced(self);
    // The chest gets its number here, the same one that the test above looks up on a later visit.
    setupInstChest(self->index, ChestType::LightBox, chestNumber);
    lightMeOn(self);
    return Placed::Alive;
}

}  // namespace

// In rows with two functions the first is the load step and the second the setup step. The dragon
// door thus loads its four key models in the load phase, before a door is set up. Lambdas with an
// int slot only add fixed arguments, such as the rock's number 1 to 3 or the chest's type.
TypeTable medievalTypes() {
    return {
        {"armor", [](Instance* self) { return setUpQuestPiece(self, armorPieceCode, kQuestArmour); }},
        {"coin", [](Instance* self) { return setUpQuestPiece(self, goldCoinCode, kQuestGold); }},
        {"king_key", [](Instance* self) { setUpCollectible(self, keyCode, kAtomicRender); }},
        {"swrock1", [](int slot) { setupInstRock(slot, 1); }},
        {"swrock2", [](int slot) { setupInstRock(slot, 2); }},
        {"swrock3", [](int slot) { setupInstRock(slot, 3); }},
        {"sword", initSwordInStone},
        {"dragondoor",
         [] {
             loadModels({"key1", "key2", "key3", "key4"});
         },
         setupBigDoors},
        {"firePit", [](int slot) { instSetup_firePit(slot, 150, 0.2f); }},
        {"catapult", initCatapult},
        {"catapultArm", initCatapultArm},
        {"chestc1", [](int slot) { setupInstChest(slot, ChestType::A); }},
        {"cboxdk", [](int slot) { setupInstChest(slot, ChestType::DarkBox); }},
        {"cboxlt", setUpRememberedChest},
        {"waterl1", init_waterl1},
        {"sign", initSign},
        {"drawbridge", dffSetup_drawbridge, initDrawbridge},
        {"thiefgen", initThiefHouse},
        {"thiefzone", initThiefZone},
        {"floor", initFloor},
        {"lava", instSetup_lava},
        {"stalactite", scriptExe_setupAs_stalactite},
        {"orbgem", initOrbGem},
        {"gemshield", initGemShield},
        {"maingem", dffSetup_mainGem, initMainGem},
        {"mainglass", dffSetup_mainGlass, initMainGlass},
        {"heartshield", initHeartShield},
        {"heart", initHeartInst},
        {"templedoor", initTempleDoor},
    };
}
