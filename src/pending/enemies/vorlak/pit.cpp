/*
 * Two weak, empty functions, each replaced separately by a strong definition.
 */
#include "enemies/vorlak/pit.h"

#include "pending/pending.h"

PENDING void vorlakPitInit(const RwV3d&, int, float, float) {}
PENDING void vorlakWorldStateSet(int) {}
