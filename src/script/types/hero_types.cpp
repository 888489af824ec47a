// The hero's type.
#include "script/types/type_table.h"

TypeTable heroTypes() { return {}; }
