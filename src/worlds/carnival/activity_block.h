// The blocks of which the circus cannon is built.
#pragma once

struct Instance;

// The code of a block that the hero has not taken yet.
void lvl06_actBlock_code_pickMeUp(Instance* self);
