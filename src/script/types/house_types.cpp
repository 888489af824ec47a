// The types of the house and the portals.
#include "script/types/type_table.h"
#include "worlds/house/bookcase.h"
#include "worlds/house/grandfather_clock.h"
#include "worlds/house/house_door.h"
#include "worlds/house/portal.h"
#include "worlds/house/water.h"

// g_objCBArray_init copies these rows into the one table searched by keyword. The portal's lambda
// is there to supply two fixed arguments besides the slot.
TypeTable houseTypes() {
    return {
        {"vortex2", setupVportal},
        {"portal", [](int slot) { instSetup_portal(slot, 0.18f, 0.4f); }},
        {"waterEffect", instSetup_waterEffect},
        {"hdoor", setupHdoor},
        {"clock", instSetup_clock},
        {"bookcase", instSetup_bookcase},
    };
}
