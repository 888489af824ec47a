// Building and tearing down a level, and the measures of the world that is loaded.
#pragma once

#include "platform/engine/vector.h"
#include "script/instance.h"

// Which of the game's worlds a level belongs to.
enum Zone : int { kZoneMedieval, kZoneHouse, kZoneCarnival, kZoneFactory, kZoneSpirit };

inline RwBBox worldBbox;
inline RwV3d WorldMiddle;  // the centre of worldBbox; script positions are relative to it
inline RwV3d LevelMiddle;  // set by levelInit, for a level that keeps the hero near one place

inline bool isOutsideWorld(const RwV3d& point) {
    return point.x < worldBbox.inf.x || point.y < worldBbox.inf.y || point.z < worldBbox.inf.z ||
           point.x > worldBbox.sup.x || point.y > worldBbox.sup.y || point.z > worldBbox.sup.z;
}

// The heights between which the hero flies. The objects "thetop" and "thebottom" replace the loader's guesses.
inline float skyY = 0.0f;
inline float floorY = 0.0f;

// The slots of the particle pools that every level but the title has.
inline int spots_id = kNoSlot;
inline int target_id = kNoSlot;
inline int halo_id = kNoSlot;
inline int gemManagerId = kNoSlot;

// Builds the level in `level`. One without a world is reported and gives false, leaving `loading` set and nothing to
// draw: the caller has to load another.
bool loadLevel();

// Deletes every object and releases the level's models, scripts and world. The camera survives.
void destroyLevel();

// The title, and any other number outside the table, counts as the house.
Zone getZone(int levelNumber);

// Measures the scene's world into worldBbox and WorldMiddle. False when there is none.
bool WorldMiddle_calculate();
