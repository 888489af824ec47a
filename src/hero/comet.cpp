/*
 * Runs the hero's boost. Each frame updateComet picks boost, which spends energy and builds up
 * glow and wind, or coast, which stops the wind and lets the glow sink. cometBri moves by one a
 * frame, and glow copies are left behind him until it is 0. dorrel_abortComet ends glow, flag and
 * sound at once.
 */
#include "hero/comet.h"

#include "frame/cheats.h"
#include "frame/maths.h"
#include "frame/sound.h"
#include "hero/aura.h"
#include "hero/body.h"
#include "hero/flight.h"
#include "hero/stats.h"
#include "world/banks/sound_ids.h"
#include "world/camera/script_camera.h"

namespace {

constexpr int kFullGlow = 64;
constexpr int kGlowCopies = 5;
constexpr RwRGBA kGlowColour{100, 64, 255, 255};

// With no more energy than this he still boosts, but neither stretches out nor rams.
constexpr int kLowEnergy = 15;

// The wind rises in pitch and volume as the boost goes on.
constexpr int kSoundRampTop = 400;
constexpr int kSoundRampStep = 6;
int count = 0;

void playWind(Instance* hero, Hero& state) {
    // Steps of 6 end at 402 after 67 frames, so the volume below is capped at 1.
    if (count < kSoundRampTop) count += kSoundRampStep;
    const SoundSample& wind = sounds[kSoundWindLoop];
    if (state.cometSound == kNoChannel) {
        state.cometSound = create3dSound(wind, 1.0f, 0.5f);
        return;
    }
    const int pitch = wind.pitch + count + toInt(500.0f * heroFacing().y);
    updateSoundPitch2(state.cometSound, hero->pos, pitch, std::fmin(static_cast<float>(count) / kSoundRampTop, 1.0f));
}

void stopWind(Hero& state) { stopChannel(state.cometSound); }

void playFlightClip(Instance* hero, Hero& state, int clip) {
    state.animState = HeroAnimState::Flying;
    blendHeroClip(hero, clip);
}

void boost(Instance* hero, Hero& state) {
    int& energy = dorrelStats.comet;
    if (dorrelForcedNitro != 0) {
        // Makes up for the energy spent below: 20 goes to 21 and back to 20, while 3 is lifted to
        // 15 and ends at 14.
        if (++energy < kLowEnergy) energy = kLowEnergy;
        --dorrelForcedNitro;
    }
    playWind(hero, state);
    if (cometBri < kFullGlow) ++cometBri;
    if (energy > kLowEnergy && hero->clip != kHeroClipComet) playFlightClip(hero, state, kHeroClipComet);
    if (!CHEAT_ON && !dorCheat_get(kCheatComet)) --energy;
    hero->flags |= kHeroFlagComet;
}

void coast(Instance* hero, Hero& state) {
    stopWind(state);
    count = 0;
    if (cometBri > 0) --cometBri;
    if (hero->clip == kHeroClipComet) playFlightClip(hero, state, kHeroClipFly);
    hero->flags &= ~kHeroFlagComet;
}

}  // namespace

bool updateComet(Instance* hero, bool buttonHeld) {
    if (cometBri != 0) initGlowCloneFade(hero, kGlowCopies, kGlowColour);
    lastCometBri = cometBri;

    // Forced nitro needs neither button nor energy. While g_activeCameraInst is set he coasts, and
    // the forced frames are not used up.
    const bool wanted = (buttonHeld && dorrelStats.comet != 0) || dorrelForcedNitro != 0;
    const bool boosting = wanted && !g_activeCameraInst;
    (boosting ? boost : coast)(hero, record<Hero>(hero));
    return boosting;
}

void dorrel_abortComet() {
    cometBri = 0;
    if (!dorrelInst) return;
    dorrelInst->flags &= ~kHeroFlagComet;
    stopWind(heroRecord());
}
