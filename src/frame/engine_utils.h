// Small wrappers round the engine, for the loaders and for object code. Failure is a null or a false.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/fwd.h"
#include "platform/engine/vector.h"

// Reads a texture dictionary and makes it the current one. A file that holds none leaves the current one alone.
RwTexDictionary* loadTextureDictionary(std::string_view path);

// Destroys the dictionary, which may be null, and every texture in it.
void closeTextureDictionary(RwTexDictionary* dictionary);

RpWorld* BspLoad(std::string_view path);

// Also points the image path at the folder "textures" beside the model.
RpClump* DffLoad(std::string_view path);

// Points the engine's image path at the folder of `modelPath`, or at a sub-folder of it.
void _setTexturePath(std::string_view modelPath, std::string_view subFolder = {});

// Moves the atomic's frame by the world's origin and adds it. False for a null world, atomic or frame.
bool WorldAddAtomic(RpWorld* world, RpAtomic* atomic);

// Puts the camera, unrotated, at the centre of the world's box. Either may be null.
void CameraReset(RpWorld* world, RwCamera* camera);

// The box round the vertices, in model space. A geometry without vertices leaves `box` as it is.
void AtomicGetBBox(RpAtomic* atomic, RwBBox& box);

// Places the frame at `position`, looking along `direction`. Its earlier orientation and scale play no part.
void RwFrameLookAt(RwFrame* frame, RwV3d position, RwV3d direction);
