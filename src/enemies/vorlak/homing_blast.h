// The green ball that the giant lobs at the hero. It bends toward him, and can be shot down or frozen.
#pragma once

#include "platform/engine/fwd.h"

struct Instance;

// Without a bone it starts at the boss.
void fireBigVorlakHomingBlast(Instance* boss, RwFrame* bone);
void bigVorlakHomingBlastCode(Instance* self);
