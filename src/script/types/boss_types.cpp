// The types of the dragons, Vorlak and his arena.
#include "enemies/dragon/dragon.h"
#include "enemies/vorlak/arena/cage.h"
#include "enemies/vorlak/arena/spike_bar.h"
#include "enemies/vorlak/vorlak.h"
#include "script/types/type_table.h"

// Most rows pair a keyword with one setup callback; vorlak has two. The swing_cage row only
// installs initSwingCageCode, so nothing more happens to the anchor until its code runs.
TypeTable bossTypes() {
    return {
        {"green_dragon", scriptExe_setupAs_greenDragon},
        {"blue_dragon", scriptExe_setupAs_blueDragon},
        {"red_dragon", scriptExe_setupAs_redDragon},
        {"white_dragon", scriptExe_setupAs_whiteDragon},
        {"vorlak", dffSetup_vorlak, instSetup_vorlak},
        {"swing_cage", [](Instance* anchor) { anchor->code = initSwingCageCode; }},
        {"spike_spin", instSetup_spikeSpin},
    };
}
