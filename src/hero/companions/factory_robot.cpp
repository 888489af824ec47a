/*
 * Brings the robot to life key by key, with its clip number as the record of how far it has come.
 * When the hero comes near with a key, gBotCode takes it, parks him and starts a delay, after
 * which the next part moves. The end of that clip frees him again and starts the idle that
 * follows, until the left leg leads to standing up and to the end of the quest. Two pieces of
 * scenery are shown in turn to match the sitting and the standing robot.
 */
#include "hero/companions/factory_robot.h"

#include "hero/companions/character_clips.h"
#include "hero/companions/quest_engine.h"
#include "hero/flight.h"
#include "hero/hero.h"
#include "hero/parking.h"
#include "hero/weapons.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"
#include "world/sound_cues.h"
#include "worlds/factory/refinery/robot_key.h"

namespace {

constexpr std::uint32_t kFlagAwake = 0x1;  // its skeleton moves

constexpr float kSize = 100.0f;  // so that it is never culled
constexpr float kDeliveryRange = 3.0f;
constexpr int kKeyFlightFrames = 30;
// The update that takes the key already counts, so the part moves on the 60th update, that one
// included.
constexpr int kWakeDelay = 60;

struct FactoryRobot {
    int keyTimer = 0;  // frames until the next part moves
    // Read during setup and put on by smile. If it or the face material is missing, the face stays
    // as it is.
    RwTexture* faceTexture = nullptr;

    // The scenery that stands in for its bulk, sitting and standing.
    bool sceneryFound = false;
    InstanceRef sitModel;
    InstanceRef standModel;
};

void smile(Instance* robot, const FactoryRobot& state) {
    const int face = find_eye_material(robot, "botface1");
    if (face >= 0 && state.faceTexture) robot->atomic->geometry->materials[face]->texture = state.faceTexture;
}

// Changes the render bit alone and leaves the other flags as they were. A model that was not found
// is passed over.
void show(const Instance* model, bool shown) {
    if (!model || !model->atomic) return;
    unsigned& flags = model->atomic->flags;
    flags = shown ? flags | kAtomicRender : flags & ~kAtomicRender;
}

void showScenery(const FactoryRobot& state, bool standing) {
    show(state.sitModel, !standing);
    show(state.standModel, standing);
}

void findScenery(const Instance* robot, FactoryRobot& state) {
    const auto find = [&](std::string_view type) {
        return instanceAt(getFirstInstanceInSph(g_objTOC_findIndexForName(type), robot->pos, kSize));
    };
    // Set before the search and whatever it finds, so that missing scenery is not looked for on
    // every frame.
    state.sceneryFound = true;
    state.sitModel = find("robosit");
    state.standModel = find("robostand");
    showScenery(state, isQuestDone(kQuestRobotKeys));
    if (isQuestDone(kQuestRobotKeys)) globalTomAnim_playLabel("start");
}

void takeKey(const Instance* robot, FactoryRobot& state, Instance* hero) {
    dorrel_abortComet();
    dorrel_abortSpiritBlastCharge();
    ++dorrelPuzzles.robotKeysDelivered;
    if (Instance* key = instanceAt(getNearestInstance(hero, robotKeyCode))) {
        key->code = robotKeyDropCode;
        key->vel = (robot->pos - hero->pos) / 120.0f;
        record<RobotKey>(key).keyFlightFrames = kKeyFlightFrames;
    }
    // Both codes are set, so he stays parked until settle restores both.
    hero->code = hero->savedCode = playerWaitCode;
    // Without this the next update would take him for a new delivery and restart the delay.
    hero->flags &= ~kHeroFlagHolding;
    state.keyTimer = kWakeDelay;
}

void wakeNextPart(Instance* robot) {
    // From the last clip there is no next one: 11 + 1 equals the count of 12, so nothing is
    // played.
    if (robot->clip + 1 < kGbotClipCount) playAnimBlend(robot, robot->clip + 1);
    globalTomAnim_playLabel("watch_gbot");
    robot->flags |= kFlagAwake;
}

void standUp(Instance* robot, const FactoryRobot& state) {
    smile(robot, state);
    globalTomAnim_playLabel("watch_gbot_stand");
    playAnim(robot, kGbotClipStand);
}

// The hero stays parked: the scene leads on to Charlie's thanks, which free him.
void completeQuest(Instance* robot, const FactoryRobot& state) {
    globalTomAnim_playLabel("charlwin1_setup");
    dorrelPuzzles.done |= kQuestRobotKeys;
    showScenery(state, true);
    ++dorrelPuzzles.factoryQuestsDone;
    // Leaving the stand clip also keeps this step from running again and counting the quest twice.
    playAnimBlend(robot, kGbotClipFinished);
}

// Ends the waking of one part. It relies on the idle following its part directly in GbotClip, as
// kGbotClipHeadIdle (2) follows kGbotClipHead (1).
void settle(Instance* robot) {
    globalTomAnim_stop();
    dorrelInst->code = dorrelInst->savedCode = playerCode;
    playAnim(robot, robot->clip + 1);
}

}  // namespace

void dffSetup_gbot(int catalogueIndex) { loadCharacterClips(kGbotClipSet, catalogueIndex); }

void instSetup_gBot(int slot) {
    Instance* robot = &inst[slot];
    if (!robot->atomic) return;
    robot->atomic->flags = kAtomicRender;
    robot->code = gBotCode;
    record<SoundCues>(robot).step = -1;

    // It is frozen in the first pose of its waking.
    playAnim(robot, kGbotClipHead);
    // Relabelled after playAnim, so that the first key's clip + 1 gives kGbotClipHead. Left at
    // Head, the robot would skip to the head's idle.
    robot->clip = kGbotClipRest;

    RpGeometry* geometry = robot->atomic->geometry;
    geometry->boundingSphere = {RpGeometryCalcBoundingSphere(geometry).center, kSize};
    robot->radius = robot->atomic->boundingRadius = kSize;
    posRotObject(robot);

    auto& state = record<FactoryRobot>(robot);
    state.faceTexture = RwTextureRead("botface2");
    dorrelPuzzles.robotKeysDelivered = 0;
    // On a later visit the robot is awake and smiling from the start; findScenery brings out the
    // matching scenery on the first update.
    if (isQuestDone(kQuestRobotKeys)) {
        smile(robot, state);
        playAnim(robot, kGbotClipFinished);
        robot->flags |= kFlagAwake;
    }
}

void gBotCode(Instance* robot) {
    auto& state = record<FactoryRobot>(robot);
    if (!state.sceneryFound) findScenery(robot, state);
    if (robot->flags & kFlagAwake) updateBones(robot);
    // Until the quest has been given, keys are not accepted and no clip leads on to another. The
    // bones above still move if the robot is awake.
    if (questNum < kPhaseFirstQuest || !dorrelInst) return;

    if ((dorrelInst->flags & kHeroFlagHolding) && objRange(robot, dorrelInst) <= kDeliveryRange) {
        takeKey(robot, state, dorrelInst);
    }
    if (state.keyTimer > 0 && --state.keyTimer == 0) wakeNextPart(robot);
    if (!animFinished(robot)) return;

    // The two clips without an idle of their own are handled here; the others go on to the next
    // clip in settle.
    switch (robot->clip) {
    case kGbotClipLeftLeg: standUp(robot, state); break;
    case kGbotClipStand: completeQuest(robot, state); break;
    default: settle(robot); break;
    }
}
