/*
 * Builds no charge effect and answers kNoSlot in place of a slot.
 */
#include "fx/shots/spirit_charge.h"

#include "pending/pending.h"

PENDING int create_spirit_build_inst(Instance*, RwFrame*, int) { return kNoSlot; }
