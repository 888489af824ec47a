/*
 * Sets the scene when the controller first runs. It finds the cast and the doors, opens the doors
 * already passed, and plays the cutscene label for the stage after deleting the characters that
 * are not needed. The stage counts opened doors, not finished worlds, so the stages after the
 * first also ask whether a quest is done, and play a different label if it is not.
 */
#include <initializer_list>

#include "frame/level_request.h"
#include "frame/scene.h"
#include "hero/companions/talker.h"
#include "hero/companions/wand_glow.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "hero/stats.h"
#include "script/generic/appearance.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/cutscene/timeline.h"
#include "worlds/house/house_door.h"
#include "worlds/house/house_state.h"

namespace {

// Named for the world that comes next.
enum HouseStage { kStageMedieval, kStageCarnival, kStageFactory, kStageSpirit, kStageFinal };

// Where the witch takes up the story.
constexpr int kLineCarnival = 16;
constexpr int kLineFactory = 18;
constexpr int kLineSpirit = 20;
constexpr int kLineEnding = 23;

Instance* findNear(const Instance* centre, std::string_view type, float radius) {
    // A null centre gives null, so a missing first door leaves the whole cast null and does not
    // crash the search.
    return centre ? instanceAt(getFirstInstanceInSph(g_objTOC_findIndexForName(type), centre->pos, radius)) : nullptr;
}

void findCast(const Instance* self, House& house) {
    // The other searches start from the first door, or from the last for the portal and the eyes.
    // The doors' names do not follow the order in which they open: 04, 01, 03, 02.
    Instance* firstDoor = findNear(self, "hdoor04", 100.0f);
    Instance* lastDoor = findNear(firstDoor, "hdoor02", 100.0f);
    house.nimsy = findNear(firstDoor, "nimsy", 10.0f);
    house.vorlak = findNear(firstDoor, "vorlak", 10.0f);
    house.goodWitch = findNear(firstDoor, "good_witch", 100.0f);
    house.stageDoors = {firstDoor, findNear(firstDoor, "hdoor01", 100.0f), findNear(firstDoor, "hdoor03", 100.0f),
                        lastDoor};
    house.vortex = findNear(lastDoor, "vortex2", 1.0f);
    house.eyes = findNear(lastDoor, "vorlak_eyes", 100.0f);
}

void dismiss(std::initializer_list<Instance*> characters) {
    // Nothing here clears the refs in House, so the null tests made later depend on an InstanceRef
    // reading as null once its instance is deleted.
    for (Instance* character : characters) del_inst(character);
}

void playOn(const House& house, std::string_view label, int witchLine) {
    globalTomAnim_playLabel(label);
    if (house.nimsy) record<Talker>(house.nimsy).lineIndex = witchLine;
}

// The world is unfinished: the witch has nothing new to say, and its portal stands open.
void playInterlude(const House& house, std::string_view label) {
    globalTomAnim_playLabel(label);
    if (house.nimsy) record<Talker>(house.nimsy).talkState = TalkState::Exhausted;
}

void setFirstStage(House& house) {
    dismiss({house.goodWitch, house.eyes});
    // Read before runIntro sets it, so only the first visit gets the intro.
    if (dorrelStats.levelVisited[kHouseLevel]) return globalTomAnim_playLabel("setup_start");

    globalTomAnim_playLabel("setup_beginning");
    fogy = {};
    if (dorrelInst) dorrelInst->code = playerWaitCode;
    house.introRunning = true;
    // With 1, runIntro shows the first page in this same frame.
    house.timer = 1;
    house.introPage = 0;
}

void setCarnivalStage(const House& house) {
    dismiss({house.goodWitch, house.vorlak, house.eyes});
    if (isQuestDone(kQuestDragons)) return playOn(house, "setup_carnival", kLineCarnival);
    playInterlude(house, "setup_midieval_end");
}

void setFactoryStage(const House& house) {
    dismiss({house.goodWitch, house.vorlak, house.eyes});
    if (isQuestDone(kQuestJack)) return playOn(house, "setup_factory", kLineFactory);
    playInterlude(house, "setup_carnival_end");
}

void setSpiritStage(const House& house) {
    dismiss({house.eyes});
    if (!isQuestDone(kQuestRobot)) {
        dismiss({house.goodWitch, house.vorlak});
        return playInterlude(house, "setup_factory_end");
    }
    playOn(house, "setup_spirit", kLineSpirit);
    if (!house.goodWitch) return;
    // She stays in the scene without being drawn, as a later cue brings her in.
    setAtomicFlags(house.goodWitch, 0);
    house.goodWitch->renderMode = RenderMode::World;
    record<Talker>(house.goodWitch).talkState = TalkState::Absent;
}

// The spirit world has no hub, so its portal leads to the first level that is left to do.
void aimSpiritPortal(Instance* portal) {
    // Asked from the last quest back to the first, so the furthest one decides: with the ship and
    // the seals done but not the tests, the portal leads to kSpiritTestsLevel. With none of them
    // done it keeps the destination it already has.
    if (isQuestDone(kQuestSpiritTests)) {
        portal->work[kDestLevel] = kFinalBattleLevel;
    } else if (isQuestDone(kQuestSeals)) {
        portal->work[kDestLevel] = kSpiritTestsLevel;
    } else if (isQuestDone(kQuestShip)) {
        portal->work[kDestLevel] = kCastleLevel;
    }
}

void setFinalStage(const House& house) {
    if (isQuestDone(kQuestVorlak)) {
        playOn(house, "end_game", kLineEnding);
        return lightGoodWitchWand(house.goodWitch);
    }
    dismiss({house.nimsy, house.vorlak, house.eyes});
    globalTomAnim_playLabel("setup_spirit_end");
    if (house.vortex) aimSpiritPortal(house.vortex);
}

}  // namespace

void setHouseStage(Instance* self, House& house) {
    findCast(self, house);
    const int stage = dorrelPuzzles.houseStage;
    // Must come before the loop, which would otherwise run past the last door. A negative stage
    // opens no door and matches no case.
    if (stage > kStageFinal) return;
    for (int door = 0; door < stage; ++door) openHouseDoorAtOnce(house.stageDoors[door]);

    switch (stage) {
    case kStageMedieval: return setFirstStage(house);
    case kStageCarnival: return setCarnivalStage(house);
    case kStageFactory: return setFactoryStage(house);
    case kStageSpirit: return setSpiritStage(house);
    case kStageFinal: return setFinalStage(house);
    }
}

void lightGoodWitchWand(Instance* goodWitch) {
    if (goodWitch) createWandGlow(goodWitch, record<Talker>(goodWitch).boneB, nullptr, {255, 255, 255, 255});
}
