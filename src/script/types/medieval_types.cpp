// The types of the medieval world.
#include "script/types/type_table.h"

TypeTable medievalTypes() { return {}; }
