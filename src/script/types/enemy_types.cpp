// The types of the enemies.
#include "enemies/archer.h"
#include "enemies/gargoyle/gargoyle.h"
#include "enemies/ghost_pirate.h"
#include "enemies/gun_pirate.h"
#include "enemies/iron_skeleton/iron_skeleton.h"
#include "enemies/knight.h"
#include "enemies/pirate_captain.h"
#include "enemies/spectre.h"
#include "enemies/spectre2/spectre2.h"
#include "enemies/spider/spider.h"
#include "enemies/tall_knight.h"
#include "enemies/thief.h"
#include "enemies/wasp/big_wasp.h"
#include "enemies/wasp/wasp.h"
#include "enemies/wasp/wasp_pipe.h"
#include "enemies/wizard.h"
#include "enemies/wraith.h"
#include "script/types/type_table.h"

// Rows come in three forms: a keyword alone, a keyword with a setup, and a keyword with a dffSetup
// callback ahead of the setup. The runner row is the one keyword alone, so it names a type without
// giving it any callback. The gun_pirate and ghost_pirate rows share dffSetup_gPirate but have
// separate setups, so a change to that function affects both, whereas knight1 and knight2 share
// neither callback.
TypeTable enemyTypes() {
    return {
        {"wizard", scriptExe_setupAs_wizard},
        {"gargoyle", scriptExe_setupAs_gargoyle},
        {"pirate_captain", dffSetup_pirateCaptain, scriptExe_setupAs_pirateCaptain},
        {"gun_pirate", dffSetup_gPirate, instSetup_gunPirate},
        {"ghost_pirate", dffSetup_gPirate, instSetup_gPirate},
        {"archer", dffSetup_archer, instSetup_archer},
        {"knight1", dffSetup_knight1, instSetup_knight1},
        {"knight2", dffSetup_knight2, instSetup_knight2},
        {"thief", dffSetup_thief, initThief},
        {"runner"},
        {"iron_skeleton", dffSetup_iSkel, instSetup_ironSkel},
        {"wasp", scriptExe_setupAs_wasp},
        {"waspPipe", scriptExe_setupAs_waspPipe},
        {"bwasp", scriptExe_setupAs_bwasp},
        {"tallknight", dffSetup_tallknight, initTallknight},
        {"spectre", scriptExe_setupAs_spectre},
        {"spectre2", scriptExe_setupAs_spectre2},
        {"steel_spider", dffSetup_steelSpider, instSetup_steelSpider},
        {"wraith", scriptExe_setupAs_wraith},
    };
}
