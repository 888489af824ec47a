// The types of the house and the portals.
#include "script/types/type_table.h"

TypeTable houseTypes() { return {}; }
