// A base object's frame and its three channels. Switches are in base_object_switch.cpp.
#include "script/generic/base_object.h"

#include <cmath>

#include "frame/clock.h"
#include "frame/maths.h"
#include "frame/random.h"
#include "frame/text.h"
#include "platform/engine/atomic.h"
#include "script/generic/placement.h"

namespace {

// A speed of 0.5 is stored as 500, and a direction of -1 as -1000.
constexpr int kOne = 1000;  // speeds and directions are kept in thousandths
constexpr float kSpeedGainPerSecond = 0.5f;
constexpr float kSpazRange = 5.5f;  // from the camera
constexpr float kMaxSpazDirection = 6.0f;

float fromThousandths(int word) { return static_cast<float>(word) / kOne; }
int toThousandths(float value) { return toInt(value * kOne); }

// Fields not named here fall back to their defaults, so the channel loses its mode, time and
// progress but keeps its speed.
void restAt(ObjBChannel& channel, const RwV3d& values) {
    channel = {.from = values, .to = values, .speed = channel.speed, .dir = kOne};
}

// Progress goes back to 0, while speed and direction carry over from whatever the channel did
// before.
void start(ObjBChannel& channel, ChannelMode mode, const RwV3d& from, const RwV3d& to, float time) {
    channel = {mode, ChannelState::Starting, from, to, time, 0.0f, channel.speed, channel.dir};
}

// Turns the caller's offsets into absolute ends, once, at the start. An object at 10 given offsets
// 0 and 5 travels between 10 and 15, even if something else moves it later.
void startPos(Instance* self, ChannelMode mode, const RwV3d& from, const RwV3d& to, float time) {
    start(record<objB>(self).pos, mode, from + self->pos, to + self->pos, time);
}

void startRot(Instance* self, ChannelMode mode, const RwV3d& from, const RwV3d& to, float time) {
    start(record<objB>(self).rot, mode, from + anglesOf(self), to + anglesOf(self), time);
}

void startScale(Instance* self, ChannelMode mode, const RwV3d& from, const RwV3d& to, float time) {
    start(record<objB>(self).scale, mode, from + self->scale, to + self->scale, time);
}

// Speed climbs or falls by 0.5 a second, so it takes two seconds from rest to full speed and as
// long to stop.
void updateSpeed(ObjBChannel& channel) {
    float speed = fromThousandths(channel.speed);
    switch (channel.state) {
    case ChannelState::Starting:
        speed += kSpeedGainPerSecond * secondsPassed;
        if (speed > 1.0f) channel.state = ChannelState::Running;
        break;
    case ChannelState::Stopping:
        speed -= kSpeedGainPerSecond * secondsPassed;
        if (speed < 0.0f) channel.state = ChannelState::Stopped;
        break;
    case ChannelState::Running: speed = 1.0f; break;
    // A channel that advance left Idle becomes Stopped here, until advance looks at its mode
    // again.
    case ChannelState::Idle:
    case ChannelState::Stopped:
        speed = 0.0f;
        channel.state = ChannelState::Stopped;
        break;
    }
    // The clamp has to follow the state tests above: they wait for the speed to pass 1 or 0, which
    // a clamped value never does.
    channel.speed = toThousandths(clampTo(speed, 0.0f, 1.0f));
}

// Moves along the way between the two ends, and turns round at either. A travel of no time is over at once.
RwV3d travel(Instance* self, ObjBChannel& channel, float dir, float speed, InstanceCode hitLimit) {
    // With a time of 4 seconds, full speed, direction 1 and a frame of 0.02 seconds, the step is
    // 0.005, so the travel takes 200 frames.
    const float step = dir * secondsPassed * speed / channel.time;
    // At no speed or in no direction as well, the step would be 0 / 0 and the channel would keep a NaN from then on:
    // it stays where it is.
    channel.t += std::isnan(step) ? 0.0f : step;
    if (channel.t > 1.0f || channel.t < 0.0f) {
        // Must come before the clamp, which wipes out the overshoot that tells the two ends apart.
        // The direction also returns to plain 1 or -1, whatever size steerSpaz had given it.
        channel.dir = channel.t > 1.0f ? -kOne : kOne;
        channel.t = clampTo(channel.t, 0.0f, 1.0f);
        // The direction has already been turned, so the next start travels back to the other end,
        // gathering speed from 0.
        if (channel.mode == ChannelMode::To) {
            channel.state = ChannelState::Stopped;
            channel.speed = 0;
        }
        // Runs after the clamp and before the result is worked out, so a hook sees t at exactly 0
        // or 1 and may change the ends for this very frame.
        hitLimit(self);
    }
    return channel.from + (channel.to - channel.from) * channel.t;
}

// A steady change, by `to` in each `time` at full speed.
RwV3d drift(ObjBChannel& channel, const RwV3d& values, float speed) {
    // Here t is the share of `to` added in this frame, not progress. With a time of 2, full speed
    // and a frame of 0.02 seconds it is 0.01, and a `to` of 90 adds 0.9. `from` plays no part.
    channel.t = secondsPassed * speed / channel.time;
    // Over a time of 0, or by a step too great for a float, a value would become infinite or NaN: that one stays as it
    // is, and the others move.
    const auto move = [&](float value, float rate) {
        const float moved = value + rate * channel.t;
        return std::isfinite(moved) ? moved : value;
    };
    return {move(values.x, channel.to.x), move(values.y, channel.to.y), move(values.z, channel.to.z)};
}

// While on, the direction takes a random walk. Once off it points home, and the channel keeps going until it is there.
float steerSpaz(ObjBChannel& channel) {
    float dir = fromThousandths(channel.dir);
    if (channel.state == ChannelState::Starting || channel.state == ChannelState::Running) {
        // The size of the direction multiplies the step in travel, so at the limit of 6 the
        // channel moves six times as fast as at 1.
        dir = clampTo(dir + (randOneNew() - 0.5f), -kMaxSpazDirection, kMaxSpazDirection);
        channel.dir = toThousandths(dir);
        return dir;
    }
    // Home is `from`, where t is 0, so the direction has to be negative to lead there.
    if (dir > 0.0f) {
        dir = -dir;
        channel.dir = toThousandths(dir);
    }
    // If the speed runs out short of home, the channel gets half speed again and slows down over
    // another second, as often as it takes. advance has already read the old speed, so this takes
    // effect from the next frame.
    if (channel.state == ChannelState::Stopped && channel.t > 0.0f) {
        channel.speed = kOne / 2;
        channel.state = ChannelState::Stopping;
    }
    return dir;
}

// One frame of a channel; returns its new values.
RwV3d advance(Instance* self, ObjBChannel& channel, const RwV3d& values, InstanceCode hitLimit) {
    const float speed = fromThousandths(channel.speed);
    switch (channel.mode) {
    // Sets back the Stopped that updateSpeed gave this channel. Otherwise a channel without a
    // motion would count as at rest, and a switch could be worked at any time.
    case ChannelMode::None: channel.state = ChannelState::Idle; break;
    case ChannelMode::To:
        // The present values are returned untouched, so other code may move a stopped object
        // without it being pulled back to the end of its travel.
        if (channel.state == ChannelState::Stopped) break;
        [[fallthrough]];
    case ChannelMode::Between: return travel(self, channel, fromThousandths(channel.dir), speed, hitLimit);
    case ChannelMode::Const: return drift(channel, values, speed);
    case ChannelMode::Spaz:
        // Wandering is skipped while the object is far off or not visible. The first frame goes
        // through regardless, which places the object and sets the flag below before this test can
        // turn it away.
        if (!record<objB>(self).firstFrame && (self->camDist > kSpazRange || !self->visible)) break;
        self->flags |= kFlagVisibilityTested;
        return travel(self, channel, steerSpaz(channel), speed, hitLimit);
    }
    return values;
}

// A HUD object is placed by updateHudObject alone and skips the world placement.
void rebuildFrame(Instance* self) {
    if (self->flags & kFlagHud) return updateHudObject(self);
    posRotObjectScale(self);
}

RenderMode renderModeFor(std::string_view keyword) {
    if (equalsIgnoringCase(keyword, "add")) return RenderMode::Additive;
    if (equalsIgnoringCase(keyword, "sub")) return RenderMode::Darkening;
    if (equalsIgnoringCase(keyword, "blend")) return RenderMode::Blended;
    if (equalsIgnoringCase(keyword, "nofog")) return RenderMode::Far;
    return RenderMode::Hidden;
}

}  // namespace

void objB_clear(Instance* self) {
    auto& base = record<objB>(self);
    // Only the three channels are carried over, for restAt to keep their speeds. Switch, follower
    // and collision settings all return to their defaults.
    base = {.pos = base.pos, .rot = base.rot, .scale = base.scale, .firstFrame = true};
    restAt(base.pos, self->pos);
    restAt(base.rot, anglesOf(self));
    restAt(base.scale, self->scale);
    objB_setTestForCollision(self, false);
    self->code = objB_calc;
}

// Speeds are updated before the channels that use them. The switch tests come after the motion, so
// a start or stop they set shows in the next frame. The frame is rebuilt last, from the final
// position, angles and scale.
void objB_calc(Instance* self) {
    objB_setHasCollisionBeenChecked(self, false);
    objB_calcActive(self);
    objB_calcPos(self);
    objB_calcRot(self);
    objB_calcScale(self);
    objB_wasThisSwitchToggled(self);
    objB_wasParentSwitchToggled(self);
    objB_checkPlayerCollision(self);
    if (self->atomic) rebuildFrame(self);
    record<objB>(self).firstFrame = false;
}

void objB_calcActive(Instance* self) {
    for (ObjBChannel* channel : record<objB>(self).channels()) updateSpeed(*channel);
}

void objB_calcPos(Instance* self) {
    self->pos = advance(self, record<objB>(self).pos, self->pos, objB_gam_pos_hitLimit);
}

void objB_calcRot(Instance* self) {
    const RwV3d angles = advance(self, record<objB>(self).rot, anglesOf(self), objB_gam_rot_hitLimit);
    setAngles(self, angles);
}

void objB_calcScale(Instance* self) {
    self->scale = advance(self, record<objB>(self).scale, self->scale, objB_gam_scale_hitLimit);
}

void objB_setupPosTo(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startPos(self, ChannelMode::To, from, to, time);
}

void objB_setupRotTo(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startRot(self, ChannelMode::To, from, to, time);
}

void objB_setupScaleTo(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startScale(self, ChannelMode::To, from, to, time);
}

void objB_setupPosBetween(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startPos(self, ChannelMode::Between, from, to, time);
}

void objB_setupRotBetween(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startRot(self, ChannelMode::Between, from, to, time);
}

void objB_setupScaleBetween(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startScale(self, ChannelMode::Between, from, to, time);
}

void objB_setupPosSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startPos(self, ChannelMode::Spaz, from, to, time);
}

void objB_setupRotSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startRot(self, ChannelMode::Spaz, from, to, time);
}

void objB_setupScaleSpaz(Instance* self, const RwV3d& from, const RwV3d& to, float time) {
    startScale(self, ChannelMode::Spaz, from, to, time);
}

// Unlike the other setups this one does not add the present values to its argument: `to` holds the
// plain rate that drift reads.
void objB_setupPosConst(Instance* self, const RwV3d& rate, float time) {
    start(record<objB>(self).pos, ChannelMode::Const, self->pos, rate, time);
}

void objB_setupRotConst(Instance* self, const RwV3d& rate, float time) {
    start(record<objB>(self).rot, ChannelMode::Const, anglesOf(self), rate, time);
}

void objB_setupScaleConst(Instance* self, const RwV3d& rate, float time) {
    start(record<objB>(self).scale, ChannelMode::Const, self->scale, rate, time);
}

void objB_setupAlpha(Instance* self, int alpha, std::string_view keyword) {
    if (!self->atomic) return;
    self->renderMode = renderModeFor(keyword);
    self->alpha = alpha;
    // Takes the object out of the world pass, which would otherwise draw it as well as the blended
    // one. Without an atomic the render mode and alpha are left alone too.
    self->atomic->flags &= ~kAtomicRender;
}

void objB_setTestForCollision(Instance* self, bool on) {
    record<objB>(self).testsCollision = on;
    if (!self->atomic) return;
    // The bit is cleared first and set again only when wanted, so the atomic agrees with the
    // record. The record is set even without an atomic.
    self->atomic->flags &= ~kAtomicCollisionTest;
    if (on) self->atomic->flags |= kAtomicCollisionTest;
}

void objB_setHasCollisionBeenChecked(Instance* self, bool checked) { record<objB>(self).collisionChecked = checked; }

void objB_checkPlayerCollision(Instance* self) {
    auto& base = record<objB>(self);
    if (!base.testsCollision || base.collisionChecked || !self->atomic) return;
    // Marked before the push and whatever its outcome, so a second call does nothing until
    // objB_calc clears the mark at the start of its next run.
    base.collisionChecked = true;
    objB_gam_checkPlayerCollision(self);
}
