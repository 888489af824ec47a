/*
 * Freezes an enemy by tint, clip number and `hitTimer`, and replaces all three once the count runs
 * out.
 */
#include "enemies/common/freeze.h"

#include "enemies/common/walker.h"
#include "world/sound_controllers.h"

void freezeEnemy(Instance* self, int frames) {
    init_SoundFXCount(kBankSounds, self->pos, kSoundFreeze, kPositional, 64, 1.0f, 1.0f);
    self->tint = {0, 0, 255, self->tint.alpha};
    self->clip = kClipFrozen;
    self->hitTimer = frames;
}

bool thawStep(Instance* self) {
    // With 240 frames, the first 239 calls return here.
    if (--self->hitTimer > 0) return false;

    self->tint = {255, 255, 255, self->tint.alpha};
    self->clip = kWalkerClipIdle;
    self->hitTimer = 0;
    return true;
}
