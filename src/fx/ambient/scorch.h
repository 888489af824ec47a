// Scorch marks on the ground and the walls.
#pragma once

struct Instance;

// The code of the level's pool of marks.
void spotsCode(Instance* pool);
