/*
 * Removes objects by bursting or fading. The burst is a chain of code callbacks in which each step
 * installs the next in `code`, with hitTimer as the countdown and the work slots holding the
 * pieces.
 */
#include "script/generic/blow_up.h"

#include "frame/level_request.h"
#include "frontend/quest_progress.h"
#include "fx/bursts/shatter.h"
#include "world/banks/sound_ids.h"
#include "world/sound_controllers.h"

namespace {

void throwPieces(Instance* self) {
    for (int n = 0; n < self->work[kBlowUpCount] && n < kMaxBlowUpPieces; ++n) {
        const int piece = self->work[blowUpPiece(n)];
        // A negative entry ends the list, so genObjectBlowUp can put the maximum in place of a
        // missing count.
        if (piece < 0) return;
        explodeAtomicsMomentum(self, 1, piece, 400, self->radius, 0.2f, 0.03f, 20.0f, 0.0004f);
    }
}

// Once the dome has fallen the fight ranges wide, and the crash has to carry much farther.
void playArenaCrash(const RwV3d& pos) {
    if (dorrelPuzzles.finalBattlePhase < 1) {
        init_SoundFXCount(kBankSounds, pos, kSoundPillarBreak, kPositional, 161, 1.0f, 2.0f);
    } else {
        init_SoundFXCount(kBankSounds, pos, kSoundIceBreak, kPositional, 112, 1.0f, 50.0f);
    }
}

}  // namespace

void genObjectBlowUp(Instance* self) {
    self->hitTimer = 2;
    self->flags &= ~kFlagNotUpdated;
    if (self->work[kBlowUpCount] == 0) self->work[kBlowUpCount] = kMaxBlowUpPieces;
    self->code = genObjectBlowUpWait;
}

void genObjectBlowUpWait(Instance* self) {
    // The test sees the value before the decrement: from 2 it reads 2, 1, 0 and -1, so the fourth
    // call installs the burst and the fifth update runs it.
    if (self->hitTimer-- < 0) self->code = genObjectBlowUpNow;
}

void genObjectBlowUpNow(Instance* self) {
    throwPieces(self);
    if (level == kFinalBattleLevel) playArenaCrash(self->pos);
    // Comes last, since the pieces and the crash still read the object.
    del_inst(self);
}

void fadeDelCode(Instance* self, int step) {
    self->alpha -= step;
    // With a step of 10, an alpha of 25 goes to 15, then 5, then is held at 1 as the object is
    // deleted, so it never falls to 0 or below.
    if (self->alpha > 1) return;
    self->alpha = 1;
    del_inst(self);
}
