/*
 * Holds the steps that Vorlak's states share: counting down, asking for the next state, playing
 * clips, speaking and firing beams. They work on his Vorlak record and on the shared beam target,
 * and those that aim at the hero need him to exist.
 */
#include "enemies/vorlak/actions.h"

#include "enemies/vorlak/movement.h"
#include "frame/random.h"
#include "frontend/settings.h"
#include "fx/shots/plasma_pulse.h"
#include "hero/aura.h"
#include "hero/hero.h"
#include "world/animation.h"
#include "world/banks/voice_ids.h"
#include "world/sound_controllers.h"

namespace {

constexpr RwRGBA kDownBeamColour{80, 80, 0, 0};
constexpr RwRGBA kAttackBeamColour{255, 255, 0, 0};
constexpr RwRGBA kScorchColour{32, 128, 32, 255};

}  // namespace

int forDifficulty(int hitPoints) { return HARD_DIFFICULTY ? 2 * hitPoints : hitPoints; }

// A request made while he flinches is lost, not kept, so a state has to ask again in later frames.
void vorlakAnim(Instance* self, int clip) {
    if (record<Vorlak>(self).recoilTimer == 0 && self->clip != clip) playAnimBlend(self, clip);
}

// Each call takes one off, so call it once a frame. Set to 3, it is true at the third call and
// stays true until refilled.
bool stateTimer(Instance* self) { return --record<Vorlak>(self).stateTimer <= 0; }

// The state waits in nextState, but the timer is overwritten at once.
void changeState(Vorlak& boss, VorlakState state, int frames) {
    boss.nextState = state;
    boss.stateTimer = frames;
}

void flyOff(Vorlak& boss, int frames) {
    changeState(boss, VorlakState::Fly, frames);
    randRoomTarget();
}

void startPlasma(Vorlak& boss) {
    changeState(boss, VorlakState::Plasma, 1260);
    boss.stepCount = 0;
}

void sayLine(const Instance* self, int voice, int frames) {
    init_SoundFXCount(kBankVoices, self->pos, voice, kPositional, frames, 3.0f, 100.0f);
}

void maybeGroan(const Instance* self) {
    if (randOneNew() <= 0.5f) return;
    // The second draw splits the half that is left: each groan comes one time in four.
    if (randOneNew() <= 0.5f) {
        sayLine(self, kVoiceVorlakGroan2, 51);
    } else {
        sayLine(self, kVoiceVorlakGroan1, 50);
    }
}

void fireBeamsDown(Instance* self, BeamGirth girth) {
    for (const int hand : {kVorlakLeftHand, kVorlakRightHand}) {
        createPlasmaPulse(self, vorlakFrames[hand], nullptr, &beamTarg, kDownBeamColour,
                          record<Vorlak>(self).stateTimer, nullptr, -1.0f, girth.base, girth.wave);
    }
}

void fireBeamsAtHero(Instance* self, BeamGirth girth, int frames) {
    bool reached = false;
    for (const int hand : {kVorlakLeftHand, kVorlakRightHand}) {
        // Unlike ||, |= still calls for the second hand when the first has reached him. He is
        // scorched once, even if both do.
        reached |= createPlasmaPulse(self, vorlakFrames[hand], dorrelInst, nullptr, kAttackBeamColour, frames, nullptr,
                                     1.0f, girth.base, girth.wave);
    }
    if (reached) scorchHero(self);
}

void scorchHero(Instance* self) {
    initGlowCloneCodeDisperse(dorrelInst, kScorchColour);
    dorrelInst->hitLink = self;
}
