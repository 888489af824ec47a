/*
 * Hangs a cage below its anchor and lets it swing like a pendulum. The anchor does all the work
 * each frame: it moves the cage, turns both along the chain, then adds knocks, which show in the
 * next frame's swing, and keeps the hero out.
 */
#include "enemies/vorlak/arena/cage.h"

#include "enemies/vorlak/arena/ghosts.h"
#include "frame/random.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "platform/engine/frame.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/camera/snap_matrix.h"
#include "world/collision/spheres.h"
#include "world/sound_controllers.h"

namespace {

constexpr float kChainLength = 1.2f;

// The swing's velocity is the anchor's Instance::vel.
struct Anchor {
    InstanceRef cage;
};

struct Cage {
    InstanceRef anchor;
};

// Returns the direction of the chain, upward.
RwV3d swing(Instance* anchor, Instance* cage) {
    // The pull grows with the distance to the side: 0.5 off the middle adds 0.0005 a frame.
    // Putting the cage back at chain length afterwards gives it its height, and the damping lets
    // the swing die down slowly.
    anchor->vel += horizontal(anchor->pos - cage->pos) * 0.001f;
    cage->pos += anchor->vel;
    anchor->vel *= 0.9995f;
    const RwV3d up = unit(anchor->pos - cage->pos);
    cage->pos = anchor->pos - up * kChainLength;
    return up;
}

void hangAlong(const RwV3d& up, Instance* anchor, Instance* cage) {
    cage->frame->matrix = anchor->frame->matrix = {kAxisX, up, kAxisZ, {}};
    SnapMatrix2(cage->frame->matrix);
    vecPosRotObject(cage);
    vecPosRotObject(anchor);
}

// Vorlak's light balls link themselves to the cage too.
void takeKnocks(Instance* anchor, Instance* cage) {
    hitByDorrelWeapons(cage->pos, cage, cage->radius);
    if (!cage->hitLink) return;
    // Cut to the horizontal after the unit vector is made, so a hit from straight above gives no
    // push.
    anchor->vel += horizontal(unit(cage->pos - cage->hitLink->pos)) * 0.01f;
    // Otherwise one hit would push again in every frame.
    cage->hitLink = nullptr;
    init_SoundFXCount(kBankSounds, cage->pos, kSoundCageSwing, kPositional, 64, 1.0f, 1.0f);
}

void bumpHero(Instance* cage) {
    RwV3d pushed;
    if (collision_sphereVsAtomic(cage, dorrelInst->pos, 25, pushed, dorrelInst->radius) > 0) {
        pushDorrel(gObjMove, dorrelInst->pos, pushed);
    }
}

}  // namespace

void initSwingCageCode(Instance* anchor) {
    // If the model or the cage cannot be had, the anchor stays idle and does not try again.
    anchor->code = nullptr;
    const int model = g_objTOC_findIndexForName("metalcage");
    if (model == kNoType) return;
    const RwV3d aslant{0.6f * randOnePMNew(), -kChainLength, 0.6f * randOnePMNew()};
    Instance* cage =
        instanceAt(init_inst(anchor->pos + unit(aslant) * kChainLength, model, InstanceKind::Model, cageCode));
    if (!cage) return;

    record<Anchor>(anchor).cage = cage;
    record<Cage>(cage).anchor = anchor;
    anchor->code = swingCageCode;
    anchor->vel = {0.01f * randOnePMNew(), 0.0f, 0.01f * randOnePMNew()};
    initCageGhost(cage);
}

void swingCageCode(Instance* anchor) {
    Instance* cage = record<Anchor>(anchor).cage;
    if (!cage) return;
    hangAlong(swing(anchor, cage), anchor, cage);
    takeKnocks(anchor, cage);
    if (dorrelInst) bumpHero(cage);
}

void cageCode(Instance*) {}
