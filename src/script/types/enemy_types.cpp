// The types of the enemies.
#include "enemies/spectre.h"
#include "script/types/type_table.h"

TypeTable enemyTypes() {
    return {
        {"spectre", scriptExe_setupAs_spectre},
    };
}
