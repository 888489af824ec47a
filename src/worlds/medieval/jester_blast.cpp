/*
 * Breaks the boulder in the jester's way through a controller that lives for 60 frames. Each frame
 * it sends a bolt from his hand and shakes the boulder; on the last one it throws the pieces about
 * and deletes both the boulder and itself. The references are looked at anew every frame, because
 * the jester or the boulder may vanish in between.
 */
#include "worlds/medieval/jester_blast.h"

#include "frame/random.h"
#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/shatter.h"
#include "fx/bursts/sprite_blast.h"
#include "fx/shots/plasma_bolt.h"
#include "script/generic/motion.h"
#include "script/generic/placement.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/controller.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/trials/breakable_wall.h"

namespace {

struct RockBlast {
    InstanceRef jester;
    RwFrame* handFrame = nullptr;
    InstanceRef boulder;
    int blastTimer = 60;
    bool blastSoundDue = true;
};

Instance* findBoulder() {
    const int type = g_objTOC_findIndexForName("rockbd");
    for (Instance* object : listedObjects()) {
        if (object->tocIndex == type) return object;
    }
    return nullptr;
}

// The boulder must carry a `BreakableWall` record, which supplies the pieces. It is deleted last,
// since its position and record are read until then.
void burst(Instance* boulder, const RwV3d& push) {
    const auto& wall = record<BreakableWall>(boulder);
    for (int n = 0; n < wall.pieceCount; ++n) {
        explodeAtomicsPush(boulder->pos, wall.copies, wall.pieces[n], 30, push, 0.3f, 0.01f, 0.007f, 10.0f, -kGravity,
                           0.5f);
    }
    createExplosionCloud(boulder->pos, 9, 0.1f);
    createSpriteBlast(boulder->pos, 255, 7, kDefaultFlash, 0.1f, 1.0f, 0.13f);
    for (const SoundId sound : {kSoundStoneSmash, kSoundRockHit}) {
        init_SoundFXCount(kBankSounds, boulder->pos, sound, kPositional, 120, 4.0f, 100.0f);
    }
    del_inst(boulder);
}

}  // namespace

void initJesterBlastRock(Instance* jester, RwFrame* handFrame) {
    Instance* boulder = findBoulder();
    if (boulder) createController(jester->pos, jesterBlastRockCode, RockBlast{jester, handFrame, boulder});
}

void jesterBlastRockCode(Instance* self) {
    auto& blast = record<RockBlast>(self);
    Instance* boulder = blast.boulder;
    if (!boulder) return del_inst(self);  // gone meanwhile: there is nothing left to shake or to burst

    // Without the jester the bolts cease, but the countdown goes on.
    if (blast.jester) createPlasmaBolt(blast.jester, blast.handFrame, boulder, 0.03f, 20.0f, 0.07f);
    if (blast.blastSoundDue) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundJesterWand, kPositional, 101, 4.0f, 1.0f);
        blast.blastSoundDue = false;
    }
    // Each shake adds to the last, so the boulder wanders a little instead of trembling around a
    // fixed point.
    boulder->pos += randVectorPM() * 0.005f;
    posRotObject(boulder);

    // The first 59 calls return here, and the 60th bursts the boulder.
    if (--blast.blastTimer > 0) return;
    // The pieces fly the way the jester was moving, or get no push if he is gone.
    burst(boulder, blast.jester ? blast.jester->vel : RwV3d{});
    del_inst(self);
}
