// The types of the dragons, Vorlak and his arena.
#include "enemies/vorlak/vorlak.h"
#include "script/types/type_table.h"

TypeTable bossTypes() {
    return {
        {"vorlak", dffSetup_vorlak, instSetup_vorlak},
    };
}
