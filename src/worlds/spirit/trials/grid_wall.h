// A grating that the hero can pass only while he scares.
#pragma once

struct Instance;

void initGridWall(Instance* self);
void gridWallCode(Instance* self);
