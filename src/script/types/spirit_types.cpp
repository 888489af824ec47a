// The types of the spirit world.
#include "script/types/type_table.h"

TypeTable spiritTypes() { return {}; }
