/*
 * Left and right are separate weak symbols, so either can be overridden alone.
 */
#include "fx/objects/villain_door.h"

#include "pending/pending.h"

PENDING void vDoorLeft(Instance*) {}
PENDING void vDoorRight(Instance*) {}
