// The types of the dragons, Vorlak and his arena.
#include "script/types/type_table.h"

TypeTable bossTypes() { return {}; }
