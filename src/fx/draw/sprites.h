// Draw callbacks for pools of camera-facing sprites. Each draws a whole pool in one batch, with the first particle's
// texture. A pool with kFlagHud is placed in camera space and drawn over everything.
#pragma once

struct Instance;

// A state bit: the triangle's picture is mirrored, for this frame only.
inline constexpr int kParticleMirrored = 0x4;

// Draws every particle pool of a draw layer.
void ProcessParticles(int layer);

// Squares half as wide as their size. Without a `destBlend`, the render mode chooses the blend.
void fastsprites_drawcode(Instance* pool);

// The same, also for a pool out of view whose centre is close to the camera.
void fastsprites_radius_drawcode(Instance* pool);

// Triangles with sides of their size, turned by each particle's angle; and the same in front of everything.
// Drawing a particle clears its state.
void particles_ST_drawcode(Instance* pool);
void particles_ST_NOZ_drawcode(Instance* pool);

// Such triangles, each with its own texture.
void particles_drawcode(Instance* pool);
