/*
 * Turns fans that push the hero along their axis, and lets a shot button stop one. press clears
 * fanOn on the fan with the same trigger number; fanCode then lets the speed decay, and since
 * speed also sets the reach, the wind dies away with the blades. A reset asked for by the fan room
 * starts it again, both from the fan and from its pressed button. These state changes come before
 * the range tests, so they also happen far from the camera.
 */
#include "worlds/spirit/trials/fan.h"

#include <cmath>

#include "frame/maths.h"
#include "frame/random.h"
#include "fx/ambient/fan_particles.h"
#include "hero/damage.h"
#include "hero/hero.h"
#include "platform/engine/atomic.h"
#include "script/generic/appearance.h"
#include "script/generic/measure.h"
#include "script/generic/placement.h"
#include "world/banks/banks.h"
#include "world/sound_controllers.h"
#include "worlds/spirit/trials/obstacle.h"
#include "worlds/spirit/trials/rooms.h"

namespace {

constexpr float kFullSpeed = 5.5f;  // degrees a frame
constexpr float kWindDown = 0.98f;
constexpr float kActiveRange = 16.0f;
constexpr float kVerticalPitch = 80.0f;
constexpr float kVerticalStretch = 2.7f;  // such a fan reaches this much farther, and is this much weaker
constexpr float kStreamRadius = 0.85f;
constexpr float kGustStrength = 0.5f;
constexpr float kButtonRadius = 0.16f;

void switchOn(Instance* fan) {
    record<FanPower>(fan).fanSpeed = kFullSpeed;
    record<Fan>(fan).fanOn = true;
}

void playGust(const Instance* self) {
    const int pitch = naturalPitch(kBankSounds, kSoundWindGust) + toInt(200.0f * randOnePMNew()) - 200;
    init_SoundPitch(kBankSounds, self->pos, kSoundWindGust, 201, pitch, 0.7f, 5.0f);
}

// At full speed the reach is 5.5 * 0.5 = 2.75, and strength falls from 1 at the fan to 0 there. A
// vertical fan divides distance and strength by 2.7, which stretches the reach to about 7.4 and
// keeps strength under the gust limit of 0.5.
void blowHero(Instance* self, Fan& fan, float speed) {
    const float stretch = std::abs(self->angX) > kVerticalPitch ? kVerticalStretch : 1.0f;
    const float distance = objRange(self, dorrelInst) / stretch;
    const float reach = speed * 0.5f;
    if (!(distance < reach)) return;
    float strength = (1.0f - distance / reach) / stretch;
    // Close in, the push jumps: at distance 1.1 and full speed the strength of 0.6 becomes 1.2.
    if (strength > kGustStrength) strength *= 2.0f;

    const RwV3d& axis = self->frame->matrix.at;
    const RwV3d& hero = dorrelInst->pos;
    // Beside the stream or behind the fan nothing blows, and the next strong gust may sound again.
    if (!(pointLineDist(self->pos, axis, hero) < kStreamRadius) || dot(axis, hero - self->pos) < 0.0f) {
        fan.gustArmed = true;
        return;
    }
    if (fan.gustArmed && strength > kGustStrength) {
        fan.gustArmed = false;
        playGust(self);
    }
    RwV3d& impulse = heroRecord().impulse;
    // Closes 2% of the gap to the target each call, so the push builds up smoothly and does not
    // grow without limit. Strength 1.2 aims at 0.24 along the axis and adds 0.0048 from rest.
    impulse += (axis * strength / 5.0f - impulse) * 0.02f;
}

Instance* fanOf(const Instance* button) {
    for (Instance* fan : listedObjects()) {
        if (fan->code == fanCode && fan->work[kTriggerId] == button->work[kTriggerId]) return fan;
    }
    return nullptr;
}

void rearm(Instance* self, FanButton& button) {
    button.buttonArmed = true;
    setAtomicFlags(self, kAtomicRender);
    if (Instance* fan = fanOf(self)) switchOn(fan);
}

void press(Instance* self, FanButton& button) {
    // Cleared so that the same hit does not press the button again once it is re-armed.
    self->hitLink = nullptr;
    if (Instance* fan = fanOf(self)) {
        record<Fan>(fan).fanOn = false;
        // The hum is stopped and its channel freed here: a fan that merely forgot its channel would hum on for
        // good, and the channel would be lost to every other sound.
        stopChannel(fan->sound3d);
    }
    burstFire(self);
    burstSparkles(self);
    burstBang(self, 3.0f, 2.0f);
    button.buttonArmed = false;
    setAtomicFlags(self, 0);
}

}  // namespace

void initFan(Instance* self) {
    switchOn(self);
    setAtomicFlags(self, kAtomicRender);
    self->code = fanCode;
    record<Fan>(self).specks = InstanceRef::fromSlot(initBlowingParts(self, 60, sprites[kSpriteSnow], 120.0f, 0.05f));
}

void fanCode(Instance* self) {
    auto& fan = record<Fan>(self);
    float& speed = record<FanPower>(self).fanSpeed;
    if (fan.fanOn) {
        makeSound(self, kSoundFan, 5.0f, 3.0f, 2.5f);
    } else {
        // The speed halves in about 34 calls.
        speed *= kWindDown;
        stopChannel(self->sound3d);
    }

    auto& link = record<RoomLink>(self);
    const TestRoom* room = link.find(fanRoomCode);
    if (room && room->resetRequest) switchOn(self);
    if (link.roomHasGone()) {
        // The specks are a separate instance, so they are dropped while the fan still holds the
        // reference.
        dropInstance(fan.specks);
        return del_inst(self);
    }
    if (self->camDist > kActiveRange) return;

    self->angZ += speed;
    blowHero(self, fan, speed);
    posRotObject(self);
}

void initFanButton(Instance* self) {
    setAtomicFlags(self, kAtomicRender);
    self->flags |= kFlagVisibilityTested;
    self->code = fanButtonCode;
}

void fanButtonCode(Instance* self) {
    auto& button = record<FanButton>(self);
    if (!button.buttonArmed) {
        const TestRoom* room = record<RoomLink>(self).find(fanRoomCode);
        if (room && room->resetRequest) rearm(self, button);
    }
    if (!self->visible || self->camDist > kObstacleRange) return;
    if (button.buttonArmed) hitSpiritBlastSphere(self, kButtonRadius);
    if (button.buttonArmed && self->hitLink) {
        press(self, button);
    } else {
        posRotObject(self);
    }
}
