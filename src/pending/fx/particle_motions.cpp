/*
 * Two of the codes pass their pool to del_inst() at once, since nothing here would ever finish it;
 * the others do nothing.
 */
#include "fx/particle_motions.h"

#include "pending/pending.h"

PENDING void randPartMoveCode(Instance* pool) { del_inst(pool); }
PENDING void dispersePartCode(Instance* pool) { del_inst(pool); }
PENDING void setupRandPartDirec(Instance*, int, float) {}
PENDING void splashPartCode(const RwV3d&, int, RwTexture*, int) {}
PENDING void rainSplashCode(Instance*) {}
