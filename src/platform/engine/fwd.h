// The engine's objects by name only, for headers that just point at them.
#pragma once

struct RwMatrix;
struct RwFrame;
struct RwCamera;
struct RwTexture;
struct RwTexDictionary;
struct RpMaterial;
struct RpGeometry;
struct RpAtomic;
struct RpClump;
struct RpLight;
struct RpWorld;
struct RpHAnimAnimation;
struct RpHAnimHierarchy;
