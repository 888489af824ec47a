/*
 * Each counter runs objB_calc() on its icon and does no counting or drawing of its own.
 */
#include "worlds/medieval/collectibles.h"

#include "pending/pending.h"
#include "script/generic/base_object.h"

PENDING void armorCounter_code(Instance* icon) { objB_calc(icon); }
PENDING void coinsCounter_code(Instance* icon) { objB_calc(icon); }
PENDING void king_keyCounter_code(Instance* icon) { objB_calc(icon); }
