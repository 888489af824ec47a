// The types of the enemies.
#include "enemies/spectre.h"
#include "enemies/spectre2/spectre2.h"
#include "script/types/type_table.h"

TypeTable enemyTypes() {
    return {
        {"spectre", scriptExe_setupAs_spectre},
        {"spectre2", scriptExe_setupAs_spectre2},
    };
}
