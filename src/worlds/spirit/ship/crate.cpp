/*
 * Takes weapon damage off a visible crate, throwing chips on each hit, and deletes the crate with
 * larger debris, a sound and a cloud once its hit points run out. While it is not visible, a crate
 * takes no damage.
 */
#include "worlds/spirit/ship/crate.h"

#include "fx/bursts/explosion_cloud.h"
#include "fx/bursts/sprite_debris.h"
#include "script/generic/weapon_hits.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"

namespace {

struct Crate {
    int hitPoints = 5;
};

}  // namespace

void script_setupCrate(Instance* self) { self->code = crateCode; }

void crateCode(Instance* self) {
    if (!self->visible) return;
    const int damage = hitByDorrelWeapons(self->pos, self, 0.15f);
    if (damage == 0) return;

    auto& crate = record<Crate>(self);
    crate.hitPoints -= damage;
    createSpriteDebris(self->pos, sprites[kSpriteWoodChunk1], 5, 3, true, 0.08f, 0.01f, 5.0f);
    // Damage can overshoot zero: three hits of 2 leave 3, 1 and then -1, which breaks it.
    if (crate.hitPoints > 0) return;

    createSpriteDebris(self->pos, sprites[kSpriteWoodChunk1], 2, 5, true, 0.15f, 0.02f, 10.0f);
    createSpriteDebris(self->pos, sprites[kSpriteWoodChunk2], 2, 5, true, 0.15f, 0.02f, 10.0f);
    init_SoundFXCount(kBankSounds, self->pos, kSoundCannonExplosion, kPositional, 117, 1.0f, 3.0f);
    createExplosionCloud(self->pos, 8, 0.045f);
    del_inst(self);
}
