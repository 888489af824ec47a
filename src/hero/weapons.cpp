/*
 * Turns the fire and scare buttons into shots, charges and scares, once a frame through
 * dorrelWeapons. readFireButton counts how long the button is held and reports a tap or a charged
 * release; fire then takes ammunition from dorrelStats, packs the kind of shot into a word of bits
 * and throws it from alternate hands. The Hero record carries the charge effects and the cooldown
 * between calls. updateChargeSound is a separate step that follows the presence of those effects.
 */
#include "hero/weapons.h"

#include "frame/cheats.h"
#include "frame/clock.h"
#include "frame/pad.h"
#include "frame/rumble.h"
#include "frame/sound.h"
#include "fx/shots/spirit_blast.h"
#include "fx/shots/spirit_charge.h"
#include "hero/body.h"
#include "hero/damage.h"
#include "hero/ghost_wave.h"
#include "hero/homing_marker.h"
#include "hero/stats.h"
#include "world/banks/sound_ids.h"

namespace {

constexpr int kChargeStartDelay = 15;
// Counting starts on the 16th frame of holding, so the button must be down for 76 frames before a
// release counts as charged.
constexpr int kFullChargeFrames = 60;  // a release after more than this is a charged shot
constexpr int kChargeSoundDelay = 15;
constexpr int kChargePulseFrames = 16;
constexpr int kFireCooldown = 20;
constexpr int kScareSoundFrames = 161;

enum class Release { None, Tap, Charged };

struct FollowingSound {
    InstanceRef followedInst;
    int soundFrames = 0;
};

int chargeDelay = 0;  // frames for which the charge sound has waited

// throwBlast flips rightHand after each throw, so the hands take turns.
RwFrame* throwingHand() { return dorrelFrames[rightHand ? kHeroFrameRightHand : kHeroFrameLeftHand]; }
RwFrame* otherHand() { return dorrelFrames[rightHand ? kHeroFrameLeftHand : kHeroFrameRightHand]; }

bool throwsDouble(const Instance* hero) { return dorrelStats.doubleAmmo > 0 && !(hero->flags & kHeroFlagHolding); }

// Bounce and double shots are spent whatever the cheats.
void spend(int& stock, Cheat waivedBy) {
    if (!CHEAT_ON && !dorCheat_get(waivedBy)) --stock;
}

// What he carries is in his right hand.
void keepCarryingHandFree(Hero& state) {
    rightHand = false;
    const RwFrame* busyHand = dorrelFrames[kHeroFrameRightHand];
    // An effect in the left hand may stay, so he can go on charging while he carries something.
    if (state.chargeHand == busyHand) dropInstance(state.chargeEffect);
    if (state.secondChargeHand == busyHand) dropInstance(state.secondChargeEffect);
}

// The next kind that he has shots of, in the direction of `step`.
void cycleShot(int step) {
    constexpr int kKinds = 3;
    // The normal shot counts as stocked at all times, which guarantees that the loop below ends.
    const bool stocked[kKinds] = {true, dorrelStats.fireAmmo > 0, dorrelStats.iceAmmo > 0};
    int& selected = dorrelStats.selectedShot;
    if (selected < 0 || selected >= kKinds) return;
    do {
        // Adding kKinds keeps a backward step from going negative: from 0, (0 + 3 - 1) % 3 = 2.
        selected = (selected + kKinds + step) % kKinds;
    } while (!stocked[selected]);
}

// This swells and ebbs on a second motor, which the controller does not have.
void pulseRumble() {
    if (framecnt % kChargePulseFrames != 0) return;
    // Tests the bit just above the interval, which works because 16 is a power of two: at frame 32
    // it swells, at 48 it ebbs.
    const bool ebbing = framecnt & kChargePulseFrames;
    makeRumble(gActivePads[0], 0, ebbing ? 0x80 : 0x40, 0, ebbing ? -4 : 4, 15);
}

void buildCharge(Instance* hero, Hero& state) {
    // Without power the delay does not advance, so holding the button builds nothing and letting
    // go is a tap.
    if (dorrelStats.power > 0) ++spiritBuildDelay;
    if (spiritBuildDelay <= kChargeStartDelay) return;

    pulseRumble();
    ++state.chargeFrames;
    if (!state.chargeEffect) {
        // The hand is remembered because rightHand may change while the effect lives, and
        // keepCarryingHandFree must know where it sits.
        state.chargeHand = throwingHand();
        state.chargeEffect = instanceAt(create_spirit_build_inst(hero, state.chargeHand, 0));
    }
    if (throwsDouble(hero) && !state.secondChargeEffect) {
        state.secondChargeHand = otherHand();
        state.secondChargeEffect = instanceAt(create_spirit_build_inst(hero, state.secondChargeHand, 0));
    }
}

Release readFireButton(Instance* hero, Hero& state) {
    const bool full = state.chargeFrames > kFullChargeFrames;
    // A double charge lets go by itself, since its waves last only while the button stays down.
    const bool forced = full && throwsDouble(hero);
    const bool held = (pad & kPadA) && !forced;

    Release release = Release::None;
    // The last case catches a charge whose button is up without a release edge having been seen in
    // this frame.
    if (forced || (padNedge & kPadA) || (state.chargeFrames != 0 && !held)) {
        // A charge let go too early, at 60 counted frames or fewer, fires as an ordinary tap.
        release = full ? Release::Charged : Release::Tap;
        deleteChargeEffects(hero);
    }
    if (held) {
        buildCharge(hero, state);
    } else {
        spiritBuildDelay = 0;
        state.chargeFrames = 0;
    }
    return release;
}

std::uint32_t takeSelectedShot() {
    PlayerStats& stats = dorrelStats;
    const bool fire = stats.selectedShot == kSelectFire && stats.fireAmmo > 0;
    const bool ice = stats.selectedShot == kSelectIce && stats.iceAmmo > 0;
    if (!fire && !ice) {
        stats.selectedShot = kSelectNormal;
        return kShotNormal;
    }
    int& ammo = fire ? stats.fireAmmo : stats.iceAmmo;
    spend(ammo, kCheatAmmo);
    // Falls back to the normal shot with the last one spent, so the selection does not point at an
    // empty stock.
    if (ammo == 0) stats.selectedShot = kSelectNormal;
    return fire ? kShotFire : kShotIce;
}

std::uint32_t takeHomingBit() {
    if (dorrelStats.homingAmmo <= 0) return 0;
    spend(dorrelStats.homingAmmo, kCheatAmmo);
    return kShotHomingBit;
}

std::uint32_t takeBounceBit() {
    if (dorrelStats.bounceAmmo <= 0) return 0;
    --dorrelStats.bounceAmmo;
    return kShotBounceBit;
}

void throwBlast(Instance* hero, Hero& state, std::uint32_t word) {
    state.fireCooldown = kFireCooldown;
    // The blue power-up replaces the whole word, including the homing, bounce and charged bits.
    create_spirit_blast_inst(hero, throwingHand(), dorrelStats.blueTimer > 0 ? kShotBlue : word);
    rightHand = !rightHand;
}

void fireTap(Instance* hero, Hero& state) {
    // The word is built once, so a double throw pays for one fire, ice, homing or bounce shot and
    // sends it from both hands.
    std::uint32_t word = takeSelectedShot();
    word |= takeHomingBit();
    word |= takeBounceBit();
    if (throwsDouble(hero)) {
        --dorrelStats.doubleAmmo;
        throwBlast(hero, state, word);
        throwBlast(hero, state, word);
        if (word != kShotNormal) makeRumble(gActivePads[0], 0x20, 0, -4, 0, 8);
    } else {
        throwBlast(hero, state, word);
        if (word != kShotNormal) makeRumble(gActivePads[0], 4, 0, -1, 0, 4);
    }
}

void fireCharged(Instance* hero, Hero& state) {
    // A scare may have used up the last power while the charge was building.
    if (dorrelStats.power <= 0) return;
    spend(dorrelStats.power, kCheatPower);
    if (throwsDouble(hero)) {
        createGhostWave(hero, dorrelFrames[kHeroFrameRightHand]);
        createGhostWave(hero, dorrelFrames[kHeroFrameLeftHand]);
    } else {
        throwBlast(hero, state, kShotCharged | takeHomingBit());
        makeRumble(gActivePads[0], 0x80, 0xFF, -12, -6, 40);
    }
}

void fire(Instance* hero, Hero& state, Release release) {
    if (release == Release::Tap) {
        fireTap(hero, state);
    } else {
        fireCharged(hero, state);
    }
    // Firing ends the look idle.
    if (hero->clip == kHeroClipLook) blendHeroClip(hero, kHeroClipHover);
}

// The sound is optional: if no instance can be had for it, the wobble and the cost in power still
// follow.
void scare(Instance* hero) {
    if (Instance* sound = instanceAt(init_inst(hero->pos, kUntyped, InstanceKind::Code, oneShotSoundCode))) {
        record<FollowingSound>(sound) = {hero, kScareSoundFrames};
        sound->sound3d = create3dSound(sounds[kSoundCometShield], 0.7f, 1.5f);
    }
    startWobble(hero);
    spend(dorrelStats.power, kCheatPower);
}

}  // namespace

void dorrelWeapons(Instance* hero) {
    Hero& state = record<Hero>(hero);
    // Must come before the fire button is read, so that a charge begun in this frame goes to the
    // left hand.
    if (hero->flags & kHeroFlagHolding) keepCarryingHandFree(state);
    if (padEdge & kPadDown) cycleShot(1);
    if (padEdge & kPadUp) cycleShot(-1);
    updateTargeting(hero);

    const Release release = readFireButton(hero, state);
    // A release during the cooldown is lost along with its charge, which readFireButton has
    // already cleared.
    if (release != Release::None && state.fireCooldown <= 0) fire(hero, state, release);
    if ((padEdge & kPadB) && dorrelStats.power != 0 && !(hero->flags & kHeroFlagPoseFrozen)) scare(hero);
    // Also counts the frame of the shot itself, so the next one can come 20 frames later.
    if (state.fireCooldown > 0) --state.fireCooldown;
}

void dorrel_abortSpiritBlastCharge() {
    if (!dorrelInst) return;
    // Forgets the charge, so that letting go afterwards does not fire a charged shot.
    heroRecord().chargeFrames = 0;
    deleteChargeEffects(dorrelInst);
    stopChannel(dorrelInst->sound3d);
}

void deleteChargeEffects(Instance* hero) {
    Hero& state = record<Hero>(hero);
    dropInstance(state.chargeEffect);
    dropInstance(state.secondChargeEffect);
}

void updateChargeSound(Instance* hero) {
    const Hero& state = record<Hero>(hero);
    if (!state.chargeEffect && !state.secondChargeEffect) {
        chargeDelay = 0;
        stopChannel(hero->sound3d);
        return;
    }
    if (dorrelStats.power > 0) ++chargeDelay;
    // Starts the sound on the 16th counted frame; the check for kNoChannel keeps it from being
    // started again on later frames.
    if (chargeDelay > kChargeSoundDelay && hero->sound3d == kNoChannel) {
        hero->sound3d = create3dSound(sounds[kSoundCharging], 0.5f, 1.0f);
    }
    updateSound(hero->sound3d);
    // Once the effects are gone, the next call takes the branch at the top and stops the sound.
    if (!(pad & kPadA)) deleteChargeEffects(hero);
}

void oneShotSoundCode(Instance* obj) {
    auto& sound = record<FollowingSound>(obj);
    // If the followed instance disappears, the sound plays on from its last position until the
    // frames run out.
    if (sound.followedInst) obj->pos = sound.followedInst->pos;
    update3dSound(obj->sound3d, obj->pos);
    if (--sound.soundFrames <= 0) del_inst(obj);
}
