// The types of the effects, gems and pickups.
#include "script/types/type_table.h"

TypeTable effectTypes() { return {}; }
