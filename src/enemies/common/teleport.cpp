/*
 * Swaps an instance's code for a two-phase teleport. While kFlagVanishing is set, it shrinks and
 * fades where it stands; the jump to `destination` comes when it is nearly invisible and clears
 * the flag. It then grows and brightens there until the parked code is put back.
 */
#include "enemies/common/teleport.h"

#include "frame/clock.h"
#include "frame/level_request.h"
#include "fx/particle_motions.h"
#include "script/generic/placement.h"
#include "world/banks/banks.h"
#include "world/banks/sprite_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kAlphaStep = 8;

void vanish(Instance* self, Teleport& teleport) {
    if (framecnt & 1) splashPartCode(self->pos, 30, sprites[kSpriteSnow], kSplashBlue);
    // `nextSound` lets the sound play on the first frame of the phase only.
    if (level == kTowerLevel && teleport.nextSound == Teleport::Sound::Vanish) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundWizardShrink, kPositional, 51, 2.0f, 1.0f);
        teleport.nextSound = Teleport::Sound::Appear;
    }

    self->scale = uniform(self->scale.x * 0.95f);
    self->alpha -= kAlphaStep;
    // From 255 this takes 31 frames and leaves alpha at 7.
    if (self->alpha <= kAlphaStep) {
        self->pos = teleport.destination;
        self->flags &= ~kFlagVanishing;
    }
}

void appear(Instance* self, Teleport& teleport) {
    if (level == kTowerLevel && teleport.nextSound == Teleport::Sound::Appear) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundWizardRegenerate, kPositional, 50, 2.0f, 1.0f);
        teleport.nextSound = Teleport::Sound::Vanish;
    }

    self->alpha += kAlphaStep;
    const float grown = self->scale.x + 0.05f;
    self->scale = uniform(grown < 1.0f ? grown : 1.0f);
    // From 7, alpha reaches 255 after 31 frames and passes it on the 32nd, which ends the
    // teleport.
    if (self->alpha > 255) {
        self->alpha = 255;
        self->scale = uniform(1.0f);
        self->code = self->savedCode;
    }
}

}  // namespace

void startTeleport(Instance* self, const RwV3d& destination) {
    record<Teleport>(self) = {destination, Teleport::Sound::Vanish};
    // Must come before the next line, and not during a teleport, when it would park teleCode
    // itself.
    self->savedCode = self->code;
    self->code = teleCode;
    self->flags |= kFlagVanishing;
}

void teleCode(Instance* self) {
    auto& teleport = record<Teleport>(self);
    if (self->flags & kFlagVanishing) {
        vanish(self, teleport);
    } else {
        appear(self, teleport);
    }
    posRotObjectScale(self);
}
