// What base objects ask of the game: the hero, his shots, and the sounds of particular levels.
#include "frame/level_request.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "fx/shots/spirit_blast.h"
#include "hero/hero.h"
#include "hero/movement.h"
#include "script/generic/base_object.h"
#include "script/generic/measure.h"
#include "script/object_catalogue.h"
#include "world/banks/sound_ids.h"
#include "world/collision/spheres.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/carnival/rides.h"

namespace {

constexpr int kPushPasses = 25;
constexpr float kBlastRadius = 0.08f;

// Takes the first match in list order, which need not be the nearest. A blast that already has a
// hitLink is passed over.
Instance* firstFreeBlastNear(const Instance* self, float range) {
    for (Instance* other : listedObjects()) {
        if (other->code == spiritBlastCode && !other->hitLink && objRange(self, other) < range) return other;
    }
    return nullptr;
}

void playOffPitch(const Instance* self, int sound, float volume, float pitchSpread) {
    // Subtracting half the spread centres the change on the natural pitch: with a spread of 800, a
    // random value of 0.25 gives 200 - 400 = -200.
    const int pitch = naturalPitch(kBankSounds, sound) + toInt(pitchSpread * randOneNew() - pitchSpread / 2.0f);
    init_SoundPitch(kBankSounds, self->pos, sound, 54, pitch, volume, 1.2f);
}

// At either end the wind decides how far the next swing goes. The new time goes to the position channel, which a
// swing does not use, so its pace never changes.
void pushSwing(objB& swing) {
    if (swing.rot.t > 0.0f && swing.rot.t < 1.0f) return;
    swing.pos.time = 5.0f + 2.0f * randOneNew();
    const float amplitude = 4.0f + 10.0f * randOneNew();
    // Only the far end is moved. At t = 0 the object stands at `from`, so a new `to` causes no
    // jump; at t = 1 it is the other way round.
    if (swing.rot.t <= 0.0f) {
        swing.rot.to.x = amplitude;
    } else {
        swing.rot.from.x = -amplitude;
    }
}

}  // namespace

bool pushHeroOutWithin(Instance* self, float range) {
    if (!dorrelInst || !self->atomic) return false;
    // The cheap distance test comes first, so the geometry is searched only when the hero is near
    // enough to touch it.
    if (!objB_gam_isPlayerCloseEnough(self, range)) return false;

    RwV3d pushedOut;
    if (collision_sphereVsAtomic(self, dorrelInst->pos, kPushPasses, pushedOut, dorrelInst->radius) == 0) return false;
    pushDorrel(gObjMove, dorrelInst->pos, pushedOut);
    return true;
}

bool objB_gam_checkPlayerCollision(Instance* self) {
    // The radius is unscaled, so the largest axis decides: radius 2 with scales 1, 3 and 0.5 gives
    // a reach of 6, which covers the model in every direction.
    const float largestScale = std::fmax(self->scale.x, std::fmax(self->scale.y, self->scale.z));
    return pushHeroOutWithin(self, self->radius * largestScale);
}

bool objB_gam_didPlayerShootMe(Instance* self) {
    Instance* blast = firstFreeBlastNear(self, record<objB>(self).switchRange);
    if (!blast) return false;
    // The object remembers the blast even if the tests below fail. The blast gets its own link
    // only on a real hit, which takes it out of firstFreeBlastNear for other objects.
    self->hitLink = blast;
    // A blast at or below the bottom of the box does not count: with the object at height 5 and
    // bboxMin.y at -1, it must be above 4.
    if (blast->pos.y <= self->pos.y + self->bboxMin.y) return false;
    if (!self->atomic || !collideAtomObj(self, blast->pos, kBlastRadius)) return false;
    blast->hitLink = self;
    return true;
}

bool objB_gam_isPlayerCloseEnough(Instance* self, float range) {
    // Comparing squares saves a root: a range of 3 and a hero radius of 0.5 give a limit of 12.25.
    // A distance of exactly 3.5 is outside.
    return dorrelInst && distanceSquared(dorrelInst->pos, self->pos) < square(range + dorrelInst->radius);
}

void objB_gam_switchWasToggled_playSound(Instance* self) {
    if (level == kFairgroundLevel) lvl6_objB_switchWasToggled_playSound(self);
}

void objB_gam_pos_hitLimit(Instance*) {}

void objB_gam_scale_hitLimit(Instance*) {}

// The shutters bang and the porch swing creaks in the storm round the house.
void objB_gam_rot_hitLimit(Instance* self) {
    if (level != kHouseLevel) return;
    // While a cinematic value of 0 or more is set the sounds are left out, but the swing still
    // gets its push.
    const bool audible = cinematic < 0.0f;
    if (self->tocIndex == g_objTOC_findIndexForName("lvl16_shutter")) {
        if (audible) playOffPitch(self, kSoundShutter, 3.0f, 800.0f);
    } else if (self->tocIndex == g_objTOC_findIndexForName("lvl16_swing")) {
        pushSwing(record<objB>(self));
        if (audible) playOffPitch(self, kSoundPorch, 0.3f * randOneNew(), 600.0f);
    }
}
