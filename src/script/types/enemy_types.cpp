// The types of the enemies.
#include "enemies/ghost_pirate.h"
#include "enemies/gun_pirate.h"
#include "enemies/pirate_captain.h"
#include "enemies/spectre.h"
#include "enemies/spectre2/spectre2.h"
#include "script/types/type_table.h"

TypeTable enemyTypes() {
    return {
        {"pirate_captain", dffSetup_pirateCaptain, scriptExe_setupAs_pirateCaptain},
        {"gun_pirate", dffSetup_gPirate, instSetup_gunPirate},
        {"ghost_pirate", dffSetup_gPirate, instSetup_gPirate},
        {"spectre", scriptExe_setupAs_spectre},
        {"spectre2", scriptExe_setupAs_spectre2},
    };
}
