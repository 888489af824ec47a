// The types of the talking characters.
#include "script/types/type_table.h"

TypeTable companionTypes() { return {}; }
