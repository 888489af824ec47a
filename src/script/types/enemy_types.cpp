// The types of the enemies.
#include "script/types/type_table.h"

TypeTable enemyTypes() { return {}; }
