/*
 * Creates no blast and finds no target: getTarget() answers null for whatever it is given.
 */
#include "fx/shots/spirit_blast.h"

#include "pending/pending.h"

PENDING void create_spirit_blast_inst(Instance*, RwFrame*, std::uint32_t) {}
PENDING void spiritBlastCode(Instance*) {}
PENDING Instance* getTarget(Instance*, const RwV3d&, float, float) { return nullptr; }
