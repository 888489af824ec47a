/*
 * Runs a spectre that rests, wanders about its home and swoops at the hero, one state handler a
 * frame. The handlers choose the target, speed and next state, while the shared spectre code does
 * the flying. The timer is reused by the states: a pause while waiting, and the time to the next
 * choice of target while flying. Whatever its state, it bursts and is deleted once the ship stage
 * is no longer kShipKegs.
 */
#include "enemies/galleon_spectre.h"

#include "enemies/spectre.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frontend/quest_progress.h"
#include "hero/hero.h"
#include "script/generic/measure.h"
#include "script/generic/weapon_hits.h"
#include "world/animation.h"
#include "world/cutscene/timeline.h"

namespace {

constexpr float kInertia = 100.0f;
constexpr float kWakeRange = 10.0f;
constexpr float kRestRange = 5.5f;
constexpr float kDriftSpeed = 0.008f;
constexpr float kSwoopSpeed = 0.01f;

bool onceIn256() { return (randInt() & 0xFF) == 0; }

// Keeps the swoops to one spectre at a time. The caller is not yet Attacking when it asks, so it
// does not find itself.
bool isAnyAttacking() {
    for (Instance* other : listedObjects()) {
        if (other->code == galleonSpectreCode && record<Spectre>(other).spectreState == SpectreState::Attacking) {
            return true;
        }
    }
    return false;
}

void fly(Instance* self) { flySpectre(self, spectreWantedDirection(self), kInertia, SpectreFlight::ThroughWalls); }

void checkForHit(Instance* self) {
    if (hitByDorrelWeapons(self->pos, self, kSpectreHitRadius) != 0) spectreHitEffect(self);
}

void wait(Spectre& spectre) {
    if (--spectre.spectreTimer >= 1) return;
    spectre.spectreState = SpectreState::Idle;
    spectre.nearSoundArmed = true;
}

void idle(Instance* self, Spectre& spectre) {
    if (objRange(self, dorrelInst) >= kWakeRange && !onceIn256()) return;
    blendSpectreClip(self, kSpectreClipFly);
    // Makes drift choose a target on its first frame, since the timer drops to -1 there.
    spectre.spectreTimer = 0;
    spectre.spectreState = SpectreState::Wandering;
}

void drift(Instance* self, Spectre& spectre) {
    if (--spectre.spectreTimer < 0) {
        spectre.spectreTimer = toInt(120.0f * randOneNew());
        const RwV3d offset = RwV3dCreateRandPointInSph(5.0f);
        // Folding the height upward keeps the target at least 1.5 above home: an offset of -2
        // gives 3.5.
        spectre.flyTarget = spectre.spectreHome + RwV3d{offset.x, std::fabs(offset.y) + 1.5f, offset.z};
        spectre.flySpeed = kDriftSpeed;
    }
    fly(self);

    if (objRange(self, dorrelInst) > kRestRange || onceIn256()) {
        blendSpectreClip(self, kSpectreClipIdle);
        spectre.spectreState = SpectreState::Idle;
    }
    // Tested even after a return to Idle just above, so an attack takes precedence over a rest.
    if (spectreFacingHero(self) > 0.5f && !isAnyAttacking() && cinematic < 1.0f) {
        spectre.spectreState = SpectreState::Attacking;
    }
    checkForHit(self);
}

void swoop(Instance* self, Spectre& spectre) {
    // The timer carries over from drift, so a new swoop may first finish the flight to the old
    // target.
    if (--spectre.spectreTimer < 0) {
        spectre.spectreTimer = toInt(30.0f * randOneNew());
        spectre.flyTarget = dorrelInst->pos + RwV3dCreateRandPointInSph(0.068f);
        // Keeps it at least 1.0 above its home height, however low the hero stands.
        spectre.flyTarget.y = std::fmax(spectre.flyTarget.y, spectre.spectreHome.y + 1.0f);
        spectre.flySpeed = kSwoopSpeed;
    }
    fly(self);

    // An attack starts above 0.5 but ends below 0, so small turns do not flip the state.
    if (spectreFacingHero(self) < 0.0f) spectre.spectreState = SpectreState::Wandering;
    spectreFreezeBallAttack(self);
    checkForHit(self);
}

void fadeAway(Instance* self, Spectre& spectre) {
    if (!fadeHitSpectre(self)) return;
    self->alpha = 255;
    // Between 512 and 1023 frames, in the timer that wait counts down.
    spectre.spectreTimer = 512 + (randInt() & 0x1FF);
}

}  // namespace

void galleonSpectreCode(Instance* self) {
    auto& spectre = record<Spectre>(self);
    spectreFlyBySound(self, 0.8f);
    if (self->visible && self->camDist < 2.5f) updateBones(self);

    switch (spectre.spectreState) {
    case SpectreState::Waiting: wait(spectre); break;
    case SpectreState::Idle: idle(self, spectre); break;
    case SpectreState::Wandering: drift(self, spectre); break;
    case SpectreState::Attacking: swoop(self, spectre); break;
    case SpectreState::Hit: fadeAway(self, spectre); break;
    }

    // Tested after the handlers, as nothing may use the instance once it is deleted.
    if (dorrelPuzzles.shipStage == kShipKegs) return;
    burstSpectre(self);
    del_inst(self);
}
