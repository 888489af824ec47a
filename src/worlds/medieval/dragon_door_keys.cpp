/*
 * Moves four key models from one controller, through stages that follow each other in a fixed
 * order: appear, stop spinning, turn, push, twist, unlock. Flags in `DoorKeys` tell which stages
 * are over, and each frame runs just one stage. A scene cue starts the sequence, which stands
 * still while the camera is out of range or a key is missing. At the end it hides the keys and
 * sets `openNow` in the door's record.
 */
#include "worlds/medieval/dragon_door_keys.h"

#include "frame/maths.h"
#include "fx/bursts/key_explosion.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/placement.h"
#include "world/banks/sound_ids.h"
#include "world/cutscene/timeline.h"
#include "world/sound_controllers.h"
#include "worlds/medieval/dragon_door.h"

namespace {

constexpr int kCueStartKeys = 101;
constexpr RwV3d kBeforeLock{0.555f, 0.25f, 0.2f};
constexpr int kRiseFrames = 128;  // for each key
constexpr float kLockDepth = 0.13f;
constexpr std::array<float, kDoorKeys> kStartSpin{15.0f, 12.0f, 20.0f, 10.0f};

// The later keys click and spark against the first while their spin is below this.
constexpr std::array<float, kDoorKeys> kClickSpin{0.0f, 1.0f, 2.0f, 1.0f};
constexpr std::array<float, kDoorKeys> kSparkOffset{0.0f, -0.025f, -0.05f, -0.075f};

struct Key {
    InstanceRef model;
    float keyAlpha = 0.0f;
    float keySpin = 0.0f;
    float keyLift = 0.0f;
    // Worked out once, from the spin at the moment when braking begins, and then taken off the
    // spin every frame.
    float keyBrake = 0.0f;  // 0 until it starts to stop
    bool stopped = false;
};

struct DoorKeys {
    std::array<Key, kDoorKeys> keys;
    InstanceRef door;
    int frameCount = 0;
    float restY = 0.0f;
    float startZ = 0.0f;
    bool active = false;
    bool risen = false;
    bool allStopped = false;
    bool turned = false;
    bool pushed = false;
    bool twisted = false;
    bool twistSoundPending = true;

    // From the turn onward the keys move in step, so the first one decides when a stage is over.
    Instance* first() const { return keys[0].model; }
    bool complete() const { return keys[0].model && keys[1].model && keys[2].model && keys[3].model; }
};

void start(DoorKeys& lock) {
    for (int n = 0; n < kDoorKeys; ++n) {
        Key& key = lock.keys[n];
        setAtomicFlags(key.model, kAtomicRender);
        alpha_object(key.model, key.model->alpha);
        key.keySpin = kStartSpin[n];
        key.keyLift = 0.0f;
    }
    // The height at which the keys settle, 0.1 below where they were created.
    lock.restY = lock.first()->pos.y - 0.1f;
    lock.frameCount = 0;
    lock.active = true;
    // Uses up the cue; otherwise the next frame would start the keys again.
    g_setMe = 0;
}

void spinAll(DoorKeys& lock) {
    for (Key& key : lock.keys) {
        key.model->angX += key.keySpin;
        // One subtraction is enough, because the largest spin is 20 degrees per frame.
        if (key.model->angX >= 360.0f) key.model->angX -= 360.0f;
    }
}

// A damped spring: the speed gains 0.009 of the remaining gap and then keeps 94 percent of itself.
// The alpha gains 2 per frame, so it passes 255 on the 128th call, the last of the `kRiseFrames`
// that a key gets. With fewer frames the key would never switch to `RenderMode::World`.
void springIn(Key& key, float restY) {
    key.keyAlpha += 2.0f;
    if (key.keyAlpha >= 255.0f) {
        key.keyAlpha = 255.0f;
        setAtomicFlags(key.model, kAtomicRender);
        key.model->renderMode = RenderMode::World;
    }
    key.keyLift = (key.keyLift + 0.009f * (restY - key.model->pos.y)) * 0.94f;
    key.model->pos.y += key.keyLift;
}

void rise(DoorKeys& lock) {
    spinAll(lock);
    const int rising = lock.frameCount / kRiseFrames;
    // The spring only comes close to the rest height, so the keys that have had their time are put
    // exactly on it. At frame 512 all four are, and the stage ends.
    for (int n = 0; n < rising && n < kDoorKeys; ++n) lock.keys[n].model->pos.y = lock.restY;
    if (rising < kDoorKeys) return springIn(lock.keys[rising], lock.restY);
    lock.frameCount = 0;
    lock.risen = true;
}

// Each key brakes so as to come to rest in just one more turn.
void brake(const Instance* self, DoorKeys& lock, int n) {
    Key& key = lock.keys[n];
    // The first key spins by 15, which divides 360, so from an angle of 0 it comes back to exactly
    // 0. The others move by at most 20 per frame and cannot jump over the 30 degrees allowed to
    // them.
    const bool upright = n == 0 ? key.model->angX == 0.0f : key.model->angX < 30.0f;
    // For a spin of 15 this gives 225 / 735, about 0.306, which uses up the spin in 49 frames. The
    // steps of those frames add up to 735 - 375 = 360 degrees.
    if (upright && key.keyBrake == 0.0f) key.keyBrake = square(key.keySpin) / (2.0f * (0.5f * key.keySpin + 360.0f));
    key.keySpin -= key.keyBrake;
    if (n > 0 && key.keySpin < kClickSpin[n]) {
        init_SoundFXDelay(kBankSounds, kSoundSparkle, self->pos, 69, 0, 0.5f, 1.0f);
        keySparksCode(lock.first()->pos + kAxisX * kSparkOffset[n]);
    }
    if (key.keySpin >= 0.0f) return;
    // Clears what is left of the angle, so that the twist later starts from 0 for every key.
    key.keySpin = key.model->angX = 0.0f;
    key.stopped = true;
}

void stop(const Instance* self, DoorKeys& lock) {
    spinAll(lock);
    for (int n = 0; n < kDoorKeys; ++n) {
        if (!lock.keys[n].stopped) brake(self, lock, n);
        // The next key does not begin to brake until this one rests; meanwhile `spinAll` keeps it
        // turning.
        if (!lock.keys[n].stopped) return;
    }
    lock.allStopped = true;
}

void turn(DoorKeys& lock) {
    for (Key& key : lock.keys) key.model->angY -= 1.0f;
    lock.turned = lock.first()->angY < -90.0f;
}

void push(DoorKeys& lock) {
    for (Key& key : lock.keys) key.model->pos.z -= 0.001f;
    // `startZ` is the depth at which the keys were created, so at 0.001 per frame this takes about
    // 130 frames.
    lock.pushed = lock.startZ - lock.first()->pos.z > kLockDepth;
}

void twist(const Instance* self, DoorKeys& lock) {
    if (lock.twistSoundPending) {
        init_SoundFXDelay(kBankSounds, kSoundDragonDoorUnlock, self->pos, 60, 120, 1.0f, 1.25f);
        lock.twistSoundPending = false;
    }
    for (Key& key : lock.keys) key.model->angX -= 1.0f;
    // The angle was zeroed when the key stopped, so this takes 181 frames.
    lock.twisted = lock.first()->angX < -180.0f;
}

// The last stage has no end and runs again every frame, so `openNow` also serves to let the burst
// happen just once. The door may be gone by now, and then there is nothing to open.
void unlock(DoorKeys& lock) {
    for (Key& key : lock.keys) setAtomicFlags(key.model, 0);
    auto* door = findRecord<DragonDoor>(lock.door);
    if (!door) return;
    if (!door->openNow) keyExplodeCode(lock.first()->pos);
    door->openNow = true;
}

}  // namespace

void setupBigDoorsKey(const RwV3d& doorPosition, const std::array<int, kDoorKeys>& keyTypes, Instance* door) {
    Instance* self = instanceAt(init_inst(doorPosition + kBeforeLock, kUntyped, InstanceKind::Code, bigDoorsKey));
    if (!self) return;
    auto& lock = record<DoorKeys>(self);
    lock.door = door;
    lock.startZ = self->pos.z;
    for (int n = 0; n < kDoorKeys; ++n) {
        Instance* key = instanceAt(init_inst(self->pos, keyTypes[n], InstanceKind::Model, nullptr));
        // A key that could not be made leaves its reference empty. `complete()` then stays false,
        // and the controller does nothing.
        if (!key) continue;
        setAtomicFlags(key, 0);
        key->renderMode = RenderMode::Blended;
        key->alpha = 1;
        lock.keys[n].model = key;
    }
}

void bigDoorsKey(Instance* self) {
    auto& lock = record<DoorKeys>(self);
    if (self->camDist > kDragonDoorRange || !lock.complete()) return;
    if (g_setMe == kCueStartKeys) start(lock);
    if (!lock.active) return;

    // The keys are used without tests from here on, because `complete()` has just checked all
    // four.
    for (Key& key : lock.keys) key.model->alpha = toInt(key.keyAlpha);
    if (!lock.risen) {
        rise(lock);
    } else if (!lock.allStopped) {
        stop(self, lock);
    } else if (!lock.turned) {
        turn(lock);
    } else if (!lock.pushed) {
        push(lock);
    } else if (!lock.twisted) {
        twist(self, lock);
    } else {
        unlock(lock);
    }
    ++lock.frameCount;
    for (Key& key : lock.keys) posRotObject(key.model);
}
