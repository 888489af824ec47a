// Draw callbacks for effects that are not plain sprites.
#pragma once

struct Instance;

// A thin streak per drop.
void rain_drawcode(Instance* pool);

// A camera-facing ribbon through each group.
void string_particles_drawcode(Instance* pool);

// Scorch marks, lying on their surfaces.
void spot_drawcode(Instance* pool);
