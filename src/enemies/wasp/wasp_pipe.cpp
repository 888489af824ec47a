/*
 * Keeps a pool of wasps made in advance and lets them out one by one, until hits break the pipe.
 * Each frame in range, waspPipe_callbackCode takes hits first, and then either works on the freeze
 * or tries a release. A wasp is free while its waspRoutine is waspState_waitToRespawn. liveCount
 * goes up at a release and down in retireWasp, and the two must stay in step.
 */
#include "enemies/wasp/wasp_pipe.h"

#include "enemies/common/walker.h"
#include "enemies/wasp/flight.h"
#include "enemies/wasp/wasp.h"
#include "frame/clock.h"
#include "fx/effect_steps.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "script/generic/weapon_hits.h"
#include "script/object_catalogue.h"
#include "world/sound_controllers.h"
#include "worlds/factory/factory_state.h"
#include "worlds/factory/puzzles/war_room.h"

namespace {

constexpr float kActiveRange = 10.0f;  // from the camera
constexpr float kEarshot = 5.0f;
constexpr float kFrozenSeconds = 15.0f;
constexpr int kFrozenRedAndGreen = 55;
constexpr float kTintRate = 100.0f;  // per second
constexpr float kMouthOffset = 0.051f;
constexpr float kPuffSize = 0.06f;

Instance* createWithDefaults(std::string_view type) {
    Instance* made = instanceAt(scriptExe_makeInstanceFromName(type));
    if (made) g_objTOC_setInstDefaults(made->index);
    // Asked after the defaults are set, so an instance that did not outlive that step comes back
    // as null.
    return isAlive(made) ? made : nullptr;
}

Instance* createPooledWasp(Instance* pipe) {
    Instance* made = createWithDefaults("wasp");
    if (!made) return nullptr;
    made->pos = pipe->pos + kAxisY * randOneNew();
    auto& wasp = record<Wasp>(made);
    wasp.ownerPipe = pipe;
    parkWaspPart(made);
    // Replaces the idle state from the wasp's own setup. ownerPipe must be set before the wasp's
    // first frame, as this state deletes a wasp that has none.
    wasp.waspRoutine = waspState_waitToRespawn;
    return made;
}

void setUp(Instance* self) {
    self->code = waspPipe_callbackCode;
    self->destroyCode = waspPipe_destoryCode;
    for (InstanceRef& wasp : record<WaspPipe>(self).waspPool) wasp = createPooledWasp(self);
    showAsEnemy(self);
    setAtomicFlags(self, kAtomicCollisionTest);
    self->flags |= kFlagHomingTarget;
}

// True when that was its end.
bool takeDamage(Instance* self, WaspPipe& pipe) {
    const int damage = hitByDorrelWeapons(self->pos, self, self->radius);
    if (damage == 0) return false;
    pipe.hitPoints -= damage;
    // An ice shot also costs hit points, and each one starts the 15 seconds afresh.
    if (damage == kDamageIceShot) {
        init_SoundFXCount(kBankSounds, self->pos, kSoundFreeze, kPositional, 64, 1.0f, 1.0f);
        pipe.pipeFrozen = true;
        pipe.freezeTimer = kFrozenSeconds;
    }
    return pipe.hitPoints < 1;
}

void breakDown(Instance* self, const WaspPipe& pipe) {
    for (Instance* wasp : pipe.waspPool) {
        if (!wasp) continue;
        // Without a pipe, the wasp is deleted after its burst and does not wait in the pool, and
        // retireWasp leaves this pipe's count alone. That goes for waiting wasps as well as flying
        // ones.
        record<Wasp>(wasp).ownerPipe = {};
        killWasp(wasp, waspState_explode);
    }
    if (Instance* wreck = createWithDefaults("wasp_pipe2")) {
        putOnBody(wreck, self);
        posRotObject(wreck);
    }
    burstOfPuffs(self->pos, pipe.pipeFrozen ? kSpriteGlow : kSpriteFireball, kPuffSize);
    init_SoundFXCount(kBankSounds, self->pos, kSoundBurst, kPositional, 79, 3.0f, 3.0f);
    // Comes last, since the burst still reads the pipe's position and record.
    del_inst(self);
}

void shift(std::uint8_t& channel, float step) {
    // The clamp comes before the cast to a byte: 254 + 5 gives 255 and does not wrap, and 57 - 5
    // gives 55.
    channel = toByte(clampTo(toInt(channel + step), kFrozenRedAndGreen, 255));
}

void freezeAndThaw(Instance* self, WaspPipe& pipe) {
    const bool thawing = pipe.freezeTimer <= 0.0f;
    if (!thawing) pipe.freezeTimer -= secondsPassed;

    RwRGBA& tint = self->tint;
    const float step = kTintRate * secondsPassed;
    shift(tint.red, thawing ? step : -step);
    shift(tint.green, thawing ? step : -step);
    // Blue climbs in both stages, so red and green alone fall away while it freezes.
    shift(tint.blue, step);
    // The pipe stays frozen beyond the end of its timer, until the tint is back to full white.
    if (thawing && tint.red == 255 && tint.green == 255 && tint.blue == 255) pipe.pipeFrozen = false;
}

Instance* firstWaiting(const WaspPipe& pipe) {
    for (Instance* wasp : pipe.waspPool) {
        // A wasp that is still bursting is not free yet.
        if (wasp && record<Wasp>(wasp).waspRoutine == waspState_waitToRespawn) return wasp;
    }
    return nullptr;
}

void puffAtMouth(const Instance* self) {
    const RwV3d mouth = self->pos + self->frame->matrix.at * kMouthOffset;
    burstOfPuffs(mouth, kSpriteGlow, kPuffSize);
    if (self->camDist < kEarshot && !g_factory_getSwitch(kSwitchWarRoomEmpty) && g_factory_getSwitch(kSwitchBothLocks))
        init_SoundFXCount(kBankSounds, mouth, kSoundWaspFire, kPositional, 40, 2.0f, 4.0f);
}

void release(Instance* released, const Instance* pipe) {
    auto& wasp = record<Wasp>(released);
    // Shows the body that hideWaspBody hid, and the wings with it.
    for (Instance* part : {released, wasp.wingsSlot.get()}) {
        if (!part) continue;
        setAtomicFlags(part, kAtomicRender);
        part->alpha = 255;
    }
    released->flags |= kFlagHomingTarget;
    startBobbing(wasp);
    wasp.waspVecA = {};
    wasp.waspVecB.x = 0.0f;

    if (!wasp.ownerPipe) return startIdlingWasp(wasp, waspState_idle);
    const RwV3d& out = pipe->frame->matrix.at;
    released->pos = pipe->pos;
    // Straight out of the pipe, for 0.2 to 1.2: a draw of 0.5 gives 0.7, which is some 14 frames
    // at 0.05 each.
    startZip(wasp, pipe->pos + out * (0.2f + randOneNew()), out, waspState_zipTo);
}

}  // namespace

bool scriptExe_setupAs_waspPipe(SetupPhase phase, int index) {
    if (phase == SetupPhase::Load) g_objTOC_loadDffByName("wasp_pipe2");
    if (phase == SetupPhase::Setup) setUp(&inst[index]);
    return true;
}

void waspPipe_callbackCode(Instance* self) {
    iAmALevel12Enemy(self);
    // Farther off the pipe stands still: it takes no hits, does not thaw and does not count down.
    if (self->camDist > kActiveRange) return;

    auto& pipe = record<WaspPipe>(self);
    // breakDown deletes the pipe, so nothing may use it afterwards.
    if (takeDamage(self, pipe)) return breakDown(self, pipe);
    // Runs while frozen too, so a thawed pipe may release a wasp at once.
    if (pipe.releaseTimer > 0.0f) pipe.releaseTimer -= secondsPassed;
    if (pipe.pipeFrozen) {
        freezeAndThaw(self, pipe);
    } else {
        waspPipe_doWaspGeneration(self);
    }
}

void waspPipe_doWaspGeneration(Instance* self) {
    auto& pipe = record<WaspPipe>(self);
    // The frame is tested here because puffAtMouth and release take the pipe's direction from it.
    if (pipe.liveCount >= WaspPipe::kPoolSize || pipe.releaseTimer > 0.0f || !self->frame) return;
    Instance* wasp = firstWaiting(pipe);
    if (!wasp) return;

    // Counted and timed just when a wasp does go; with none free, the pipe tries again in the next
    // frame.
    ++pipe.liveCount;
    pipe.releaseTimer = WaspPipe::kReleaseSeconds;
    puffAtMouth(self);
    release(wasp, self);
}

// Lets go of the wasps without deleting them. Those that breakDown has set to burst delete
// themselves afterwards.
void waspPipe_destoryCode(Instance* self) { record<WaspPipe>(self).waspPool = {}; }
