// The rooms of the four spirit tests. Each lies behind three guard doors: the second slams behind the hero and starts
// the test, the third opens at its goal, and the generator beyond has to be shot to pieces.
#pragma once

#include "script/instance.h"

// Spectres still to be destroyed while that test runs, else 0. The objectives HUD shows it.
inline int spectresToGo = 0;

inline constexpr int kArchesNeeded = 22;
inline constexpr int kMaxActiveSpectres = 12;

// The record of a room's controller. The room's obstacles and spectres read it too.
struct TestRoom {
    InstanceRef chain;
    InstanceRef door1;
    InstanceRef door2;
    InstanceRef door3;
    InstanceRef generator;

    bool startRequest = false;
    bool running = false;
    bool resetRequest = false;  // from a failure until the hero is back outside the second door
    bool roomDone = false;
    int timeLeft = 0;
    bool goalReached = false;

    int archesPassed = 0;
    int archesNeeded = 0;

    bool roomPassed = false;  // every spectre is gone
    int spectresLeft = 0;     // this and the total count lives, not spectres
    int spectresTotal = 0;
    int activeSpectres = 0;
    int maxActiveSpectres = 0;
    int livesAtStart = 0;
};

// How an obstacle knows its room. It searches once, when it first asks.
class RoomLink {
public:
    // Null when the level has no such room, or no longer has.
    TestRoom* find(InstanceCode roomCode);

    // Whether it had a room, which has been passed since.
    bool roomHasGone() const { return room_.wasSet() && !room_; }

private:
    InstanceRef room_;
    bool searched_ = false;
};

// Each creates its room's controller, once the level's objects are placed.
void setupSpectrePuzzle();
void setupFanPuzzle();
void setupArchPuzzle();
void setupTrenchPuzzle();

void initTrenchRoom(const RwV3d& point);
void initArchRoom(const RwV3d& point);
void initFanRoom(const RwV3d& point);
void initSpectreRoom(const RwV3d& point);

void trenchRoomCode(Instance* self);
void archRoomCode(Instance* self);
void fanRoomCode(Instance* self);
void spectreRoomCode(Instance* self);

// For a fade to black: puts the hero back at the level's start.
void dorrelSpiritRespawn(Instance* fade);
