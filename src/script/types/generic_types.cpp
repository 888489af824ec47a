// The types that belong to no one world: scenery, markers, skies, base objects, emitters and sounds.
#include "frame/text.h"
#include "frontend/quest_progress.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/base_object.h"
#include "script/generic/emitter.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "script/types/type_table.h"
#include "world/fog_trigger.h"
#include "world/level.h"
#include "world/sound_controllers.h"
#include "world/weather/sky.h"
#include "worlds/spirit/trials/breakable_wall.h"

namespace {

// Shared by the loader and the setup, so both go through the same pieces.
constexpr int kBoulderPieces = 7;

void colObj_code(Instance* self) {
    objB_gam_checkPlayerCollision(self);
    posRotObjectScale(self);
}

// An invisible wall that only the hero meets.
void scriptExe_setupAs_nodraw(Instance* self) {
    // Zero includes neither kAtomicRender nor kAtomicCollisionTest, so contact with the hero rests
    // on colObj_code.
    setAtomicFlags(self, 0);
    self->code = colObj_code;
}

void scriptExe_setupAs_ball(Instance* self) {
    self->code = grabmeCode;
    setAtomicFlags(self, kAtomicRender);
}

void scriptExe_setupAs_tree(Instance* self) {
    self->flags |= kFlagNotUpdated;
    self->visible = true;
    lightMeOff(self);
    setAtomicFlags(self, kAtomicRender);
}

// A marker that leaves only its height behind, in skyY. If several are placed, the last one set up
// decides.
Placed scriptExe_setupAs_theTop(Instance* self) {
    skyY = self->pos.y;
    return removePlaced(self);
}

// The counterpart of theTop, which leaves its height in floorY.
Placed scriptExe_setupAs_theBottom(Instance* self) {
    floorY = self->pos.y;
    return removePlaced(self);
}

void scriptExe_setupAs_hudobj(Instance* self) {
    setAtomicFlags(self, 0);
    // This bit is added to the flags already there, whereas the atomic flags above are replaced
    // outright.
    self->flags |= kFlagHud;
    self->code = hud_object_code;
    self->layer = kLayerHud;
}

// The order matters: the base object setup calls objB_clear, so the swing between -40 and 40 on
// the y axis is set after it.
void scriptExe_setupAs_baseHudCounter(Instance* self) {
    scriptExe_setupAs_hudobj(self);
    scriptExe_setupAs_objBase(self);
    objB_setupRotBetween(self, {0.0f, -40.0f, 0.0f}, {0.0f, 40.0f, 0.0f}, 5.0f);
}

// Counts from 0 but names from 1, with two digits: 0 gives rockbd01 and 6 gives rockbd07.
std::string boulderPiece(int n) { return formatText("rockbd%02i", n + 1); }

void loadBoulderPieces() {
    for (int n = 0; n < kBoulderPieces; ++n) g_objTOC_loadDffByName(boulderPiece(n));
}

// The boulder that the jester blasts open, which is gone for good once the sword has been won.
Placed scriptExe_setupAs_breakboulder(Instance* self) {
    auto& boulder = record<BreakableWall>(self);
    boulder.wallArmed = true;
    boulder.copies = 1;
    boulder.pieceCount = kBoulderPieces;
    // Looks up the same names that loadBoulderPieces loads, which is why both take them from
    // boulderPiece.
    for (int n = 0; n < kBoulderPieces; ++n) boulder.pieces[n] = g_objTOC_findIndexForName(boulderPiece(n));
    // The result tells the caller whether the object is still there, so self is not touched after
    // deletePlaced.
    return isQuestDone(kQuestSword) ? deletePlaced(self) : Placed::Alive;
}

// Anything that is there only until the spirit tests have been passed.
Placed scriptExe_setupAs_gol_del(Instance* self) {
    return isQuestDone(kQuestSpiritTests) ? deletePlaced(self) : Placed::Alive;
}

void scriptExe_setupAs_flatsky(Instance* self) {
    self->code = flatSkyCode;
    setAtomicFlags(self, kAtomicRender);
    // Positions the sky once during setup, before flatSkyCode has run for it.
    posRotObject(self);
}

void scriptExe_setupAs_spheresky(Instance* self) {
    self->code = sphereSkyCode;
    lightMeOff(self);
    setObjectRGBA(self, 255, 255, 255, 255);
}

}  // namespace

// Also the first step for other types, such as the carnival rides and baseHudCounter. Call it
// before making base object settings, and expect g_objBMan_create to be called for every such
// object, not just the first.
void scriptExe_setupAs_objBase(Instance* self) {
    g_objBMan_create();
    objB_clear(self);
}

// The tower1, vortex, sky10 and weighttarget rows have a keyword and no callback. The collision
// and justdraw rows are opposites: one sets only kAtomicCollisionTest, the other only
// kAtomicRender. Both skiff and lightMeOff run the same function. Setups that may remove their
// object return Placed, the others void, and the table takes either. Only breakboulder has a
// loader, which brings in the pieces that its setup looks up.
TypeTable genericTypes() {
    return {
        {"nodraw", scriptExe_setupAs_nodraw},
        {"ball", scriptExe_setupAs_ball},
        {"tower1"},
        {"vortex"},
        {"sky10"},
        {"collision", [](Instance* self) { setAtomicFlags(self, kAtomicCollisionTest); }},
        {"justdraw", [](Instance* self) { setAtomicFlags(self, kAtomicRender); }},
        {"skiff", lightMeOff},
        {"lightMeOff", lightMeOff},
        {"thetop", scriptExe_setupAs_theTop},
        {"thebottom", scriptExe_setupAs_theBottom},
        {"objBase", scriptExe_setupAs_objBase},
        {"bpSystem", instSetup_bpSystem},
        {"tree", scriptExe_setupAs_tree},
        {"weighttarget"},
        {"hudobj", scriptExe_setupAs_hudobj},
        {"baseHudCounter", scriptExe_setupAs_baseHudCounter},
        {"breakboulder", loadBoulderPieces, scriptExe_setupAs_breakboulder},
        {"gol_del", scriptExe_setupAs_gol_del},
        {"fogTrigger", setupInst_fogTrigger},
        {"torchSound", instSetup_torchSound},
        {"posTriggerSound", instSetup_posTriggerSound},
        {"flatsky", scriptExe_setupAs_flatsky},
        {"spheresky", scriptExe_setupAs_spheresky},
    };
}
