// The shooting gallery's ducks and bulls. A spawner sends them along a track from its first waypoint to that one's
// first neighbour: each flips up, rides across and flips down again, unless a shot knocks it over.
#pragma once

#include "script/instance.h"

struct AiPathNode;

enum class TargetKind { Bull, Duck };

struct TargetSpawner {
    const AiPathNode* trackStart = nullptr;
    const AiPathNode* trackEnd = nullptr;
    TargetKind targetKind = TargetKind::Bull;
    int spawnCounter = 0;
    int spawnInterval = 0;
    bool heroInFront = false;      // the booth is open toward the negative right axis
    OwnedPointer<int> hitCounter;  // the game's
};

void dffSetup_shootgal();
void instSetup_shootgal(int slot, TargetKind kind);
void shootgal_firstFrameCode(Instance* self);
void shootgal_code(Instance* self);

void instSetup_shootingGalleryTarget(int slot);
void sgalTarg_code(Instance* self);
