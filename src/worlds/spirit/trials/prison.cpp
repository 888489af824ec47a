/*
 * Runs a shell that hums, faces the camera and fades back towards its resting alpha after a hit.
 * Each frame within range it either repels a blast that touches it or holds the hero outside, and
 * it deletes itself once enough tests are passed.
 */
#include "worlds/spirit/trials/prison.h"

#include "frontend/quest_progress.h"
#include "fx/particle_motions.h"
#include "fx/shots/spirit_blast.h"
#include "hero/damage.h"
#include "world/banks/banks.h"
#include "world/banks/sound_ids.h"
#include "worlds/spirit/trials/energy_shell.h"

namespace {

constexpr float kActiveRange = 8.0f;

void repel(Instance* self, Instance* blast) {
    self->alpha = kShellFlashAlpha;
    splashPartCode(blast->pos, 20, sprites[kSpriteSparkle], kSplashMixed);
    RwV3d& velocity = record<SpiritBlast>(blast).velocity;
    // The blast leaves straight away from the centre at the speed it came with, whatever angle it
    // struck at.
    velocity = unit(blast->pos - self->pos) * RwV3dLength(velocity);
    self->hitLink = blast->hitLink = nullptr;
}

}  // namespace

void initPrison(Instance* self) {
    showAsShell(self);
    self->tint = {127, 127, 255, self->tint.alpha};
    if (isQuestDone(kQuestSpiritTests)) {
        self->code = del_inst;
        return;
    }
    self->code = prisonCode;
    self->destroyCode = removeShellLight;
    addShellLight(self);
}

void prisonCode(Instance* self) {
    // Tested ahead of the range, so that the shell goes however far off the camera is.
    if (dorrelPuzzles.spiritTestsPassed >= kSpiritTestsGoal) return del_inst(self);
    if (self->camDist > kActiveRange) return;
    makeSound(self, kSoundGeneratorHum, 3.5f, 3.0f, 2.0f);
    turnShellToCamera(self);

    if (Instance* blast = hitSpiritBlastSphere(self, shellRadius(self))) {
        repel(self, blast);
    } else {
        holdHeroOutside(self);
    }
    // It never lands on its resting alpha after a flash, and so shimmers round it.
    if (self->alpha > kShellRestingAlpha) {
        self->alpha -= kShellFadeStep;
    } else if (self->alpha < kShellRestingAlpha) {
        self->alpha += kShellFadeStep;
    }
}
