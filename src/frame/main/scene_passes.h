// The 3D passes of a frame, and the meaning of an object's render mode and layer.
//
// Render states are not put back between passes: each pass, and each draw callback, inherits what the last one left.
#pragma once

#include "platform/engine/fwd.h"

struct Instance;

// Objects in RenderMode::Far, in a camera update of their own with a longer view. The scene is drawn over them.
void drawFarScenery(RwCamera* camera);

// The world with its opaque objects, then everything that blends, layer by layer.
void drawScene(RpWorld* world);

// The models and particles that belong to the heads-up display.
void drawHudObjects();

// One additive, blended or darkening object. From then on the object's visibility is tested every frame.
void render_alpha_object(Instance* object);
