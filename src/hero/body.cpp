/*
 * Serves the hero's model: its facing, tint, blinking and clip changes. updateBlink swaps the eye
 * material's texture for the blink sprite and keeps the open eye in savedEyeTexture, which thus
 * also tells that the eyes are shut.
 */
#include "hero/body.h"

#include "frame/maths.h"
#include "frame/random.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "world/animation.h"
#include "world/banks/banks.h"

namespace {

constexpr int kEyesShutFrames = 8;

// Returns a reference, so that assigning to it changes the material. eyeMaterial must not be
// negative.
Ref<RwTexture>& eyeTexture(Instance* hero, const Hero& state) {
    return hero->atomic->geometry->materials[state.eyeMaterial]->texture;
}

}  // namespace

const RwV3d& heroFacing() { return dorrelInst->frame->matrix.at; }

void tintHero(RwRGBA tint) { colour_object(dorrelInst, tint.red, tint.green, tint.blue); }

void updateBlink(Instance* hero) {
    Hero& state = record<Hero>(hero);
    if (state.blinkTimer != 0) --state.blinkTimer;
    if (state.blinkTimer >= 1) return;

    if (state.savedEyeTexture) {
        eyeTexture(hero, state) = state.savedEyeTexture;
        state.savedEyeTexture = nullptr;
        // Open for 60 frames plus 240 times the draw: 0.5 gives 180.
        state.blinkTimer = toInt(240.0f * randOneNew() + 60.0f);
        return;
    }
    if (state.eyeMaterial >= 0) {
        state.savedEyeTexture = eyeTexture(hero, state);
        eyeTexture(hero, state) = sprites[kSpriteHeroBlink];
    }
    state.blinkTimer = kEyesShutFrames;
}

void blendHeroClip(Instance* hero, int clip, float speed) {
    stopAnim(hero);
    hero->animSpeed = speed;
    playAnimBlend(hero, clip);
}
