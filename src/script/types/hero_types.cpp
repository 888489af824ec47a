// The hero's type.
#include "hero/hero.h"
#include "script/types/type_table.h"

TypeTable heroTypes() { return {{"dorrel", se_dffSetup_dorrel, instSetup_dorrel}}; }
