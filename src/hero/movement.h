// Moves the hero through the world, and places or aims other objects by their frame's axes.
#pragma once

#include "platform/engine/vector.h"

struct Instance;

// The sphere with which he meets the world and the characters.
inline constexpr float kHeroCollisionRadius = 0.068f;

// The displacement that colliders give the hero this frame. His next move takes and clears it.
inline RwV3d gObjMove;

// One movement step, from his local speeds and outside pushes.
void ultraNewDorrelFlyMove(Instance* hero);

// Adds a collision query's correction (after - before) to a point, as a rule gObjMove.
inline void pushDorrel(RwV3d& point, const RwV3d& before, const RwV3d& after) { point += after - before; }

// Keeps a level's sky dome over the hero, and the hero under it.
void dorrelSkyCode(Instance* sky);

// Moves the object's frame to its position, keeping the rotation.
void vecPosRotObject(Instance* obj);

// Places the object's frame at its position with the hero's orientation.
void vecPosRotDorrel(Instance* obj);

// Turn the frame's matrix to face towards or away from a point. The frame is not updated.
void pointObject(Instance* obj, const RwV3d& point);
void pointObjectReverse(Instance* obj, const RwV3d& point);

// dorMat takes the axes of the hero's frame.
void dorrelMatrix_anglesToVectors();

// The hero's angles take dorMat's heading, levelled out.
void dorrelMatrix_vectorsToAngles();

// dorMat and the main camera both take the axes of the hero's frame.
void alignViewWithHero();
