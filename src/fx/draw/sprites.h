// Draw callbacks for pools of camera-facing sprites.
#pragma once

struct Instance;

// Draws every particle pool of a draw layer.
void ProcessParticles(int layer);

// Squares, all with the first particle's texture.
void fastsprites_drawcode(Instance* pool);

// Triangles turned by each particle's angle; and the same in front of everything.
void particles_ST_drawcode(Instance* pool);
void particles_ST_NOZ_drawcode(Instance* pool);

// Squares, unless the pool is too far from the camera.
void fastsprites_radius_drawcode(Instance* pool);
