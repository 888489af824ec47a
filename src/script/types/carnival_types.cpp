// The types of the carnival world.
#include "script/types/type_table.h"

TypeTable carnivalTypes() { return {}; }
