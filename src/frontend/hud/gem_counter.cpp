/*
 * Draws the gem counter as a small state machine: slide in, count up, wait, slide out.
 * render_GemsCounter advances it by one step a frame and then places the number and the gem model
 * from the same offset, so the two move together. The state, the timer and the shown number are
 * shared with the code that collects gems, which brings the counter back by raising the timer.
 */
#include "frontend/hud/gem_counter.h"

#include "frame/clock.h"
#include "frame/level_request.h"
#include "frontend/boxes.h"
#include "frontend/screen_flags.h"
#include "frontend/text.h"
#include "fx/draw/sprites.h"
#include "fx/pickups/gems.h"
#include "hero/hero.h"
#include "hero/stats.h"
#include "platform/engine/atomic.h"
#include "script/object_catalogue.h"
#include "script/particles.h"
#include "world/banks/banks.h"
#include "world/sound_controllers.h"

namespace {

constexpr int kHiddenOffset = -60;
constexpr int kSlideStep = 2;
constexpr int kFramesPerGem = 8;
constexpr int kGemsPerLife = 100;

// No kind of the table's, so that the deletion pass frees whatever the gem has.
constexpr InstanceKind kKindSpentGem{212};

Instance* g_hudGemInst = nullptr;
int offset = kHiddenOffset;

void createHudGem() {
    const int slot = scriptExe_makeInstanceFromName("grngem");
    Instance* gem = instanceAt(slot);
    if (!gem) return;
    gem->layer = kLayerHud;
    gem->scale = uniform(1.0f);
    gem->pos = {-0.32f, 1.0f, 1.0f};
    originalInstSetup_gem(slot, kGemGreen);

    if (instSetup_particle_inst(slot, hudGemCode, fastsprites_drawcode, 1) == kNoSlot) return;
    gem->destBlend = RwBlendFunction::One;
    add_particle(gem, gem->pos, 0.2f, 0.0f, sprites[kSpriteSpark], {0, 255, 0, 100});
    gem->kind = InstanceKind::ModelWithParticles;
    gem->flags |= kFlagHud;
    gem->destroyCode = hudGemDestroy;
    if (gem->atomic) gem->atomic->flags &= ~kAtomicRender;
    g_hudGemInst = gem;
}

void grantLife() {
    ++dorrelStats.lives;
    if (dorrelInst) init_SoundFXCount(kBankSounds, dorrelInst->pos, kSoundExtraLife, kPositional, 55, 0.6f, 1.0f);
}

void countUp() {
    const int collected = level >= 0 && level < kStatLevels ? dorrelStats.levelGems[level] : 0;
    // The timer runs only once the count has caught up, so a large haul is counted to its end
    // before the counter leaves.
    if (currentNum == collected && gems_display_timer > 0) --gems_display_timer;
    if (gems_display_timer == 0) GLOBAL_GEM_COUNTER_STATE = GemCounterState::SlidingOut;
    // One gem every 8 frames. The order of the tests matters: currentNum grows only when the first
    // two hold, and the step from 99 to 100 grants the life.
    if (currentNum < collected && framecnt % kFramesPerGem == 0 && ++currentNum % kGemsPerLife == 0) grantLife();
}

void slideIn() {
    if (offset < 0) {
        offset += kSlideStep;
    } else {
        GLOBAL_GEM_COUNTER_STATE = GemCounterState::Shown;
    }
}

void slideOut() {
    // Gems collected during the exit have raised the timer, so the counter turns back from where
    // it is.
    if (gems_display_timer > 0) GLOBAL_GEM_COUNTER_STATE = GemCounterState::SlidingIn;
    if (offset > kHiddenOffset) {
        offset -= kSlideStep;
    } else {
        GEMS_COUNTER_FLAG = false;
        GLOBAL_GEM_COUNTER_STATE = GemCounterState::Hidden;
    }
}

}  // namespace

void render_GemsCounter() {
    if (!g_hudGemInst) createHudGem();

    // A pause freezes the slide and the count, but the number is still printed.
    if (!isPauseScreenUp() && !PAUSE_FROM_DIALOG) {
        switch (GLOBAL_GEM_COUNTER_STATE) {
        case GemCounterState::Hidden:
            offset = kHiddenOffset;
            GLOBAL_GEM_COUNTER_STATE = GemCounterState::SlidingIn;
            return;
        case GemCounterState::SlidingIn: slideIn(); break;
        case GemCounterState::Shown: countUp(); break;
        case GemCounterState::SlidingOut: slideOut(); break;
        }
    }

    print_Text({500.0f, offset + 30.0f}, substitute("@ %i", {currentNum}), kTitleColour, 1, 1);
    // From hidden to shown, the gem goes from 0.55 to 0.4 while the text goes from -30 to 30.
    if (g_hudGemInst) g_hudGemInst->pos.y = 0.4f - offset / 400.0f;
}

void hudGemDestroy(Instance* gem) {
    // With the pointer cleared, the next render_GemsCounter makes a new gem.
    g_hudGemInst = nullptr;
    stopChannel(gem->sound3d);
    gem->deleteState = DeleteState::Hidden;
    gem->kind = kKindSpentGem;
}
