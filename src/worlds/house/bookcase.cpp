/*
 * Waits for the right sequence of weapon hits on a bookcase, then slides it aside over a fixed
 * number of frames and removes its own code; if the quest is already done, the slide starts at
 * once.
 */
#include "worlds/house/bookcase.h"

#include "frontend/quest_progress.h"
#include "script/generic/placement.h"
#include "script/generic/queries.h"
#include "script/object_catalogue.h"

namespace {

constexpr float kHitRadius = 0.2f;
constexpr int kNextShotFrames = 2700;
constexpr int kSlideFrames = 120;

struct Bookcase {
    int step = 0;  // shots of the sequence so far
    int timer = 0;
    bool solved = false;
    bool slideKnown = false;
    RwV3d slide;  // a frame
};

void solve(Bookcase& bookcase) {
    bookcase.solved = true;
    bookcase.timer = kSlideFrames;
}

void takeShots(Instance* self, Bookcase& bookcase) {
    const int hit = hitByDorrelWeapons(self->pos, self, kHitRadius);
    if (hit == 0) {
        // With no hit for 2700 frames after a right one, the sequence starts over.
        if (bookcase.timer > 0 && --bookcase.timer == 0) bookcase.step = 0;
    } else if (hit != kBookcaseSequence[bookcase.step]) {
        // The wrong shot is spent: it is not tried again as the first of a new sequence.
        bookcase.step = 0;
    } else if (++bookcase.step == std::ssize(kBookcaseSequence)) {
        solve(bookcase);
    } else {
        bookcase.timer = kNextShotFrames;
    }
}

void slideAside(Instance* self, Bookcase& bookcase) {
    if (!bookcase.slideKnown) {
        const Instance* twin =
            instanceAt(getFirstInstanceInSph(g_objTOC_findIndexForName("bookcase"), self->pos, 10.0f));
        // Worked out once, before the first move, as the distance grows during the slide. A twin
        // 1.2 away gives 0.01 a frame, and 2.4 between them at the end.
        if (twin) bookcase.slide = (self->pos - twin->pos) / kSlideFrames;
        bookcase.slideKnown = true;
    }
    // Moves for the frames that start at 120 down to 1, and stops at 0.
    if (bookcase.timer-- == 0) {
        self->code = nullptr;
    } else {
        self->pos += bookcase.slide;
    }
    position_object(self);
    dorrelPuzzles.bookcaseSolved = 1;
}

}  // namespace

void instSetup_bookcase(int slot) {
    Instance* self = &inst[slot];
    self->code = bookcaseCode;
    if (isQuestDone(kQuestBookcase)) solve(record<Bookcase>(self));
}

void bookcaseCode(Instance* self) {
    auto& bookcase = record<Bookcase>(self);
    bookcase.solved ? slideAside(self, bookcase) : takeShots(self, bookcase);
}
