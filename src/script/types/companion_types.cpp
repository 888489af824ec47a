// The types of the talking characters.
#include "hero/companions/character_types.h"
#include "script/types/type_table.h"

// Every row here is a keyword with a single setup callback. Quest versions of a character have
// rows and setups of their own beside the plain one, as with jester and sword_quest_jester, or
// mascot and bdoor_mascot, so a change to one row does not reach the other. Keyword and function
// name need not match: armor_quest_final_knight leads to scriptExe_setupAs_armQFinKnight.
TypeTable companionTypes() {
    return {
        {"gknight1", scriptExe_setupAs_gKnight1},
        {"gknight2", scriptExe_setupAs_gKnight2},
        {"armor_quest_final_knight", scriptExe_setupAs_armQFinKnight},
        {"archer_quest_knight", scriptExe_setupAs_archQKnight},
        {"ddoor_quest_knight", scriptExe_setupAs_ddoorQKnight},
        {"jester", scriptExe_setupAs_jester},
        {"sword_quest_jester", scriptExe_setupAs_swordQJester},
        {"frog", scriptExe_setupAs_frog},
        {"princess", scriptExe_setupAs_princess},
        {"kstocks", scriptExe_setupAs_kstocks},
        {"king", scriptExe_setupAs_king},
        {"mascot", scriptExe_setupAs_mascot},
        {"bdoor_mascot", scriptExe_setupAs_bdoorQMascot},
        {"ring_master", scriptExe_setupAs_ringMaster},
        {"gstrongman", scriptExe_setupAs_gStrongman},
        {"scientist", scriptExe_setupAs_scientist},
        {"bdoor_scientist", scriptExe_setupAs_bdoorQScientist},
        {"charlie", scriptExe_setupAs_charlie},
        {"gbot", scriptExe_setupAs_gbot},
        {"guardian", scriptExe_setupAs_guardian},
        {"good_witch", scriptExe_setupAs_goodWitch},
        {"nimsy", scriptExe_setupAs_nimsy},
        {"brisk_pelican", scriptExe_setupAs_briskPelican},
        {"vorlak_eyes", scriptExe_setupAs_vorlakEyes},
    };
}
