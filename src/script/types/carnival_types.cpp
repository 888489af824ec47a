// The types of the carnival world.
#include "script/types/type_table.h"
#include "worlds/carnival/clowns/clown.h"
#include "worlds/carnival/clowns/tent.h"
#include "worlds/carnival/clowns/tent_door.h"

TypeTable carnivalTypes() {
    return {
        {"clown", dffSetup_clown, instSetup_clown},
        {"tent", dffSetup_tent, instSetup_tent},
        {"tentDoor", instSetup_tentDoor},
    };
}
