// The types of the factory world.
#include "script/types/type_table.h"

TypeTable factoryTypes() { return {}; }
