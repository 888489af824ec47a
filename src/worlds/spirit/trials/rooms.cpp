/*
 * Runs the four test rooms, each by a controller object whose TestRoom record holds its doors,
 * chain, generator and progress. The init functions build it through createRoom; after that the
 * room's code runs each frame. It first waits in awaitStart for the second door to slam, then
 * counts down a clock or watches lives, and ends in fail, which lets the hero try again, or in
 * openWayToGenerator and, when the generator is destroyed, pass. The doors move by their own code:
 * rooms only write to their GuardDoor records and read doorDone back. The screen fade calls
 * dorrelSpiritRespawn to move the hero.
 */
#include "worlds/spirit/trials/rooms.h"

#include <string_view>

#include "frame/scene.h"
#include "frontend/screen_flags.h"
#include "frontend/settings.h"
#include "fx/ambient/electric_chain.h"
#include "hero/companions/quest_engine.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "hero/stats.h"
#include "platform/engine/light.h"
#include "script/generic/measure.h"
#include "script/generic/queries.h"
#include "script/generic/screen_fade.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"
#include "world/level.h"
#include "worlds/spirit/trials/arch.h"
#include "worlds/spirit/trials/generator.h"
#include "worlds/spirit/trials/guard_door.h"
#include "worlds/spirit/trials/obstacle.h"

namespace {

// All places are from the world's middle.
constexpr RwV3d kTrenchRoom{2.3f, -4.9f, -32.8f};
constexpr RwV3d kArchRoom{-8.3f, 1.7f, 20.6f};
constexpr RwV3d kFanRoom{4.1f, -2.6f, 24.7f};
constexpr RwV3d kSpectreRoom{-26.8f, -2.6f, 23.4f};
constexpr RwV3d kTrenchEntrance{-8.1f, -4.25f, 19.9f};
constexpr RwV3d kTrenchSlamDoor{1.0f, -5.2f, 15.0f};
constexpr RwV3d kFanRoomExit{31.0f, 4.2f, 11.6f};
constexpr RwV3d kRespawnLookAt{-7.1f, -1.1f, 17.5f};

// The lines of the level's hint entry.
enum RoomHint { kSpectreHint, kFanHint, kTrenchHint, kArchHint };

struct Clock {
    int hardFrames;
    int easyBonus;
};
constexpr Clock kTrenchClock{3900, 900};
constexpr Clock kArchClock{1800, 900};
constexpr Clock kFanClock{7800, 1200};

// A room runs toward the negative end of an axis.
struct Course {
    // A pointer to member, so that the same depth test serves rooms along x and along z.
    float RwV3d::*axis;
    float slamDistance;  // from the second door, at which the hero is clear of it
};
constexpr Course kAlongZ{&RwV3d::z, 0.5f};
constexpr Course kAlongX{&RwV3d::x, 0.55f};
constexpr float kSlamReach = 1.0f;

// On a fade: what is to go while the screen is black.
struct FadeVictim {
    InstanceRef object;
};

// Setting up.

Instance* hangDoor(std::string_view type, const RwV3d& near, Axis hinge, float angle) {
    Instance* door = instanceAt(getClosestInstanceByName(type, near));
    if (!door) return nullptr;
    record<GuardDoor>(door).hingeAxis = hinge;
    record<GuardDoor>(door).maxAngle = angle;
    return door;
}

struct RoomPlan {
    InstanceCode code;
    char letter;  // ends the names of its doors' types
    RoomHint hint;
    Axis door1Hinge;
    float door1Angle;
    RwV3d entrance;  // this and the next two are the points near which the doors are looked for
    RwV3d slamDoor;
    RwV3d exit;
};

// Once the tests have been passed only the first door is left, and the result is null.
Instance* createRoom(const RwV3d& point, const RoomPlan& plan) {
    Instance* self = instanceAt(init_inst(point, kUntyped, InstanceKind::Code, plan.code));
    if (!self) return nullptr;
    auto& room = record<TestRoom>(self);
    room.chain = InstanceRef::fromSlot(getClosestInstanceByName("electricChain", plan.entrance));
    room.door1 = hangDoor(std::string("gdoor1") + plan.letter, plan.entrance, plan.door1Hinge, plan.door1Angle);
    room.door2 = hangDoor(std::string("gdoor2") + plan.letter, plan.slamDoor, Axis::Y, 90.0f);
    room.door3 = hangDoor(std::string("gdoor3") + plan.letter, plan.exit, Axis::Y, 100.0f);
    if (room.door2) record<GuardDoor>(room.door2).doorSignal = plan.hint;
    room.generator = InstanceRef::fromSlot(getClosestInstanceByName("generator", point));
    if (!isQuestDone(kQuestSpiritTests)) return self;

    // The first door is left out of the loop and stays. The controller goes too, so callers get
    // null and must not touch its record.
    delete_electric_chain(room.chain);
    for (Instance* part : {room.door2.get(), room.door3.get(), room.generator.get(), self}) del_inst(part);
    return nullptr;
}

// Steps of every room.

void humChain(const TestRoom& room) {
    if (room.chain) keepSounding(room.chain, kSoundElectricChain, 0.84f, 1.0f, room.chain->pos);
}

// Positive once the hero is past the door: with the door at z 15 and the hero at 14.4 the depth is
// 0.6.
float depthBeyond(const Instance* door, const Course& course) {
    return door->pos.*course.axis - dorrelInst->pos.*course.axis;
}

// True when the second door has slammed and the test begins.
bool awaitStart(TestRoom& room, const Course& course) {
    GuardDoor* door = findRecord<GuardDoor>(room.door2);
    if (!door) return false;
    if (door->doorDone) {
        room.startRequest = true;
    } else if (depthBeyond(room.door2, course) > 0.0f) {
        const float distance = objRange(room.door2, dorrelInst);
        // He must be far enough in for the door to miss him, yet still near it: from 0.5 to 1 away
        // in a room along z. After a failure resetRequest blocks this until he has been seen on
        // the outer side; without it the door could slam again at once.
        if (distance > course.slamDistance && distance < kSlamReach && !room.resetRequest) door->doorHold = true;
    } else {
        room.resetRequest = false;
    }
    if (!room.startRequest) return false;
    room.running = true;
    room.resetRequest = room.startRequest = false;
    return true;
}

void fail(TestRoom& room) {
    room.running = false;
    room.resetRequest = true;
    // With doorDone cleared the second door follows the hero again and lets him out.
    if (GuardDoor* door = findRecord<GuardDoor>(room.door2)) door->doorDone = false;
}

void openWayToGenerator(const TestRoom& room) {
    if (GuardDoor* door = findRecord<GuardDoor>(room.door3)) door->doorHold = false;
    wakeGenerator(room.generator);
}

void closeLastDoorBehindHero(const TestRoom& room, const Course& course, float depth) {
    GuardDoor* door = findRecord<GuardDoor>(room.door3);
    // doorDone is awaited because a signal given during the opening would shut the door the moment
    // it stood open.
    if (door && door->doorDone && depthBeyond(room.door3, course) > depth) door->doorSignal = 1;
}

bool isNearLastDoor(const TestRoom& room, float range) {
    return room.door3 && objRange(room.door3, dorrelInst) < range;
}

Instance* fadeToStart() { return fadeToBlackInst_create(30, 10, 30, dorrelSpiritRespawn); }

bool isGeneratorDestroyed(const TestRoom& room) {
    const Generator* generator = findRecord<Generator>(room.generator);
    return generator && generator->destroyed;
}

void pass(Instance* self, TestRoom& room) {
    room.roomDone = true;
    ++dorrelPuzzles.spiritTestsPassed;
    delete_electric_chain(room.chain);
    room.chain = {};
    // For the first door the hold is final: guardDoor1Code returns before it moves anything, so
    // the door stays at whatever angle it has.
    if (GuardDoor* door = findRecord<GuardDoor>(room.door1)) door->doorHold = true;
    // The last test sets the quest flag and plays a timeline label instead of fading, and its
    // third door is left standing. After the others the third door is handed to the fade, which
    // drops it in dorrelSpiritRespawn.
    if (dorrelPuzzles.spiritTestsPassed == kSpiritTestsGoal) {
        dorrelInst->flags &= ~(kHeroFlagComet | kHeroFlagSpare);
        globalTomAnim_playLabel("gol_setup");
        dorrelPuzzles.done |= kQuestSpiritTests;
    } else if (Instance* fade = fadeToStart()) {
        record<FadeVictim>(fade).object = room.door3;
    }
    dropInstance(room.door2);
    dropInstance(room.generator);
    del_inst(self);
}

// Steps of the three rooms that have a clock.

void startClock(TestRoom& room, const Clock& clock) {
    // The trench gives 3900 frames on hard and 3900 + 900 = 4800 otherwise. timeLeft is the room's
    // own count, and gtimer a copy of it.
    gtimer = room.timeLeft = clock.hardFrames + (HARD_DIFFICULTY ? 0 : clock.easyBonus);
}

void runOutOfTime(TestRoom& room) {
    gtimer = room.timeLeft = 0;
    fail(room);
    fadeToStart();
}

void runAgainstClock(Instance* self, TestRoom& room) {
    // Once the goal is reached timeLeft is no longer counted down, so the callers' timeout cannot
    // strike while the hero deals with the generator. A menu stops the clock as well.
    if (room.goalReached) {
        openWayToGenerator(room);
        gtimer = 0;
    } else if (!MENU_FLAG) {
        gtimer = --room.timeLeft;
    }
    if (isNearLastDoor(room, 3.0f)) closeLastDoorBehindHero(room, kAlongZ, 0.75f);
    if (isGeneratorDestroyed(room)) pass(self, room);
}

// The trench and the fan room are races to the last door.
void runRace(Instance* self, const Clock& clock, float goalRange) {
    auto& room = record<TestRoom>(self);
    if (room.roomDone) return;
    humChain(room);
    if (!room.running) {
        if (awaitStart(room, kAlongZ)) startClock(room, clock);
    } else if (room.timeLeft <= 0) {
        runOutOfTime(room);
    } else {
        if (isNearLastDoor(room, goalRange)) room.goalReached = true;
        runAgainstClock(self, room);
    }
}

void setAmbient(const RwRGBAReal& colour) {
    if (ambient) RpLightSetColor(ambient, colour);
}

void startArchTest(TestRoom& room) {
    startClock(room, kArchClock);
    setAmbient({});
    resetArches();
    lightNearestArch(room.door2);
}

void startSpectreTest(TestRoom& room) {
    room.spectresLeft = room.spectresTotal;
    // While the room waits, spectreRoomCode keeps this count at its maximum, as if the room were
    // full; the drop to 0 comes only with the start.
    room.activeSpectres = 0;
    room.livesAtStart = dorrelStats.lives;
    dorrelStats.respawnInPlace = true;
}

void runSpectreTest(Instance* self, TestRoom& room) {
    // spectreRoomCode has just set the counter to 0, so it shows a number only while
    // respawnInPlace is still on; reaching the goal below switches that off.
    if (room.spectresLeft >= 0 && dorrelStats.respawnInPlace) spectresToGo = room.spectresLeft;
    if (dorrelStats.lives < room.livesAtStart) {
        spectresToGo = 0;
        fail(room);
    } else if (room.spectresLeft <= 0) {
        openWayToGenerator(room);
        dorrelStats.respawnInPlace = false;
        spectresToGo = 0;
        room.roomPassed = true;
    }
    closeLastDoorBehindHero(room, kAlongX, 1.1f);
    if (isGeneratorDestroyed(room)) pass(self, room);
}

// Leaving the level in mid-test must not change what a death does in the next.
void destroySpectreRoom(Instance* /*self*/) {
    dorrelStats.respawnInPlace = false;
    spectresToGo = 0;
}

}  // namespace

TestRoom* RoomLink::find(InstanceCode roomCode) {
    // The search is marked as made even when it finds nothing, so an obstacle without a room does
    // not scan on every call. A first call before the rooms are set up would therefore leave the
    // link null for good.
    if (!searched_) room_ = InstanceRef::fromSlot(getFirstInstanceWithCode(roomCode));
    searched_ = true;
    return findRecord<TestRoom>(room_);
}

void setupTrenchPuzzle() { initTrenchRoom(WorldMiddle + kTrenchRoom); }
void setupArchPuzzle() { initArchRoom(WorldMiddle + kArchRoom); }
void setupFanPuzzle() { initFanRoom(WorldMiddle + kFanRoom); }
void setupSpectrePuzzle() { initSpectreRoom(WorldMiddle + kSpectreRoom); }

void initTrenchRoom(const RwV3d& point) {
    createRoom(point, {trenchRoomCode, 't', kTrenchHint, Axis::Z, 100.0f, WorldMiddle + kTrenchEntrance,
                       WorldMiddle + kTrenchSlamDoor, point});
}

void initArchRoom(const RwV3d& point) {
    Instance* self = createRoom(point, {archRoomCode, 'a', kArchHint, Axis::Z, -100.0f, point, point, point});
    // Null means that the tests were passed already or no object could be made; there is then no
    // record to fill.
    if (!self) return;
    record<TestRoom>(self).archesNeeded = kArchesNeeded;
    self->sound3d = create3dSound(sounds[kSoundTorch], 1.0f, 1.0f);
}

void initFanRoom(const RwV3d& point) {
    createRoom(point, {fanRoomCode, 'f', kFanHint, Axis::Y, 120.0f, point, point, WorldMiddle + kFanRoomExit});
}

void initSpectreRoom(const RwV3d& point) {
    Instance* self = createRoom(point, {spectreRoomCode, 's', kSpectreHint, Axis::Y, -120.0f, point, point, point});
    if (!self) return;
    record<TestRoom>(self).maxActiveSpectres = kMaxActiveSpectres;
    self->destroyCode = destroySpectreRoom;
}

void trenchRoomCode(Instance* self) { runRace(self, kTrenchClock, 1.0f); }
void fanRoomCode(Instance* self) { runRace(self, kFanClock, 2.0f); }

void archRoomCode(Instance* self) {
    auto& room = record<TestRoom>(self);
    humChain(room);
    if (!room.running) {
        if (awaitStart(room, kAlongZ)) startArchTest(room);
    } else if (room.timeLeft <= 0) {
        // The count belongs to a single run, so a failed one has to clear it here; neither fail
        // nor startClock does.
        room.archesPassed = 0;
        setAmbient(amb);
        putOutArches();
        runOutOfTime(room);
    } else {
        // It stays reached if there are more arches than the test needs, and he flies through another.
        if (room.archesPassed == room.archesNeeded) room.goalReached = true;
        if (room.goalReached) {
            stopChannel(self->sound3d);
            putOutArches();
        }
        runAgainstClock(self, room);
        if (room.roomDone) setAmbient(amb);
    }
}

void spectreRoomCode(Instance* self) {
    auto& room = record<TestRoom>(self);
    // Cleared ahead of the early return, so that a room that is done cannot leave an old count on
    // the HUD.
    spectresToGo = 0;
    if (room.roomDone) return;
    humChain(room);
    if (room.running) return runSpectreTest(self, room);
    room.activeSpectres = room.maxActiveSpectres;
    if (awaitStart(room, kAlongX)) startSpectreTest(room);
}

void dorrelSpiritRespawn(Instance* fade) {
    dorrelInst->pos = StartPos;
    // The facing is worked out from the new position, so it has to follow the move, and the
    // vectors have to follow the angles.
    pointObject(dorrelInst, WorldMiddle + kRespawnLookAt);
    dorrelMatrix_anglesToVectors();
    // Only a fade started by pass names an object; after a timeout there is nothing to drop.
    if (FadeVictim* victim = findRecord<FadeVictim>(fade)) dropInstance(victim->object);
}
