/*
 * Both codes are empty, so neither moves, drops nor deletes the key.
 */
#include "worlds/factory/robot_key.h"

#include "pending/pending.h"

PENDING void robotKeyCode(Instance*) {}
PENDING void robotKeyDropCode(Instance*) {}
